#pragma once

#include "engine/core/Geometry.h"
#include "framework/base/Nullable.h"

namespace torqlet {

/// A rectangle with one corner at the origin.
struct Size2D : Nullable {
  Size2D(float w, float h) : width(w), height(h) {}

  /// The edges count as inside.
  bool Comprise(Vec2 point) const { return Rect{{0, 0}, {width, height}}.Contains(point); }

  float width;
  float height;
};

}  // namespace torqlet
