#pragma once

#include "engine/core/Enum.h"

namespace torqlet {

/// Whether a pooled display object is in use, or free to be used again.
TQ_ENUM(CommonStatus, Play, Cache);

}  // namespace torqlet
