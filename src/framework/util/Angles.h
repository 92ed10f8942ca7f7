#pragma once

#include <cmath>

#include "engine/core/Geometry.h"

namespace torqlet::Util {

/// The direction from `start` to `end`, in degrees anticlockwise from the x axis, above -180 and up to 180.
inline float GetAngle(Vec2 start, Vec2 end) {
  constexpr float kDegreesPerRadian = 57.29578f;
  return std::atan2(end.y - start.y, end.x - start.x) * kDegreesPerRadian;
}

}  // namespace torqlet::Util
