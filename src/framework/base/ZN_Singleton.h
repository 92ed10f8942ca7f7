#pragma once

#include "engine/core/Runtime.h"
#include "framework/base/Nullable.h"

namespace torqlet {

/// The base of a manager that exists once in a run. It is made on first use, by its public default constructor.
template <class T>
class ZN_Singleton : public Nullable {
 public:
  ZN_Singleton(const ZN_Singleton&) = delete;
  ZN_Singleton& operator=(const ZN_Singleton&) = delete;

  static T& Instance() { return Runtime::Get<T>(); }

 protected:
  ZN_Singleton() = default;
  ~ZN_Singleton() = default;
};

}  // namespace torqlet
