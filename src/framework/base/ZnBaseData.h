#pragma once

#include "framework/base/Nullable.h"

namespace torqlet {

/// A numbered value.
struct ZnBaseData : Nullable {
  int Index = 0;
  float Value = 0;
};

}  // namespace torqlet
