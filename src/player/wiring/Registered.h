#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Runtime.h"

namespace torqlet {

/// Remembers which scene object serves an interface at present, and forgets it when that object's owner ends.
template <class Interface>
class Registered {
 public:
  static void Set(Interface& server, const Lifetime& owner) {
    auto& entry = Runtime::Get<Registered>();
    entry.m_server = &server;
    entry.m_alive = owner.AliveToken();
  }

  static Interface* Find() {
    const auto& entry = Runtime::Get<Registered>();
    return entry.m_alive && *entry.m_alive ? entry.m_server : nullptr;
  }

 private:
  Interface* m_server = nullptr;
  Lifetime::Token m_alive;
};

}  // namespace torqlet
