#pragma once

#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/Signal.h"

namespace torqlet {

/// Tells which campaign led to the install, or to this start. On the desktop nothing raises these events.
struct AttributionService {
  static AttributionService& Instance() { return Runtime::Get<AttributionService>(); }

  Signal<std::string> ConversionData;
  Signal<std::string> ConversionDataFailed;
  Signal<std::string> AppOpened;
  Signal<std::string> AppOpenFailed;
};

}  // namespace torqlet
