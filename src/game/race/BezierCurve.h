#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace torqlet {

/// A cubic Bezier curve: its start, two handles and its end.
struct BezierCurve {
  std::array<Vec2, 4> points{};

  Vec2 At(float t) const;
  /// The rotation, in degrees, that turns a picture whose nose is up along the curve.
  float RotationAt(float t) const;
};

/// The curves of an SVG path of one absolute "M" and any number of "C", with y turned to point up. Throws
/// std::invalid_argument on any other path.
std::vector<BezierCurve> ReadSvgCurves(std::string_view path);

}  // namespace torqlet
