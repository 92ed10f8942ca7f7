/*
 * Evaluates cubic curves and reads chains of them from SVG path text, where each curve starts at
 * the point on which the one before it ended.
 */
#include "game/race/BezierCurve.h"

#include <stdexcept>

#include "engine/templates/ReadValue.h"
#include "framework/util/Angles.h"

namespace torqlet {

Vec2 BezierCurve::At(float t) const {
  const float u = 1 - t;
  return u * u * u * points[0] + 3 * u * u * t * points[1] + 3 * u * t * t * points[2] + t * t * t * points[3];
}

float BezierCurve::RotationAt(float t) const {
  // This is the curve's derivative without its constant factor 3, which would change the length of
  // the heading but not its angle. The 90 degrees come off because the picture's nose points up at
  // rotation 0.
  const float u = 1 - t;
  const Vec2 heading =
      u * u * (points[1] - points[0]) + 2 * u * t * (points[2] - points[1]) + t * t * (points[3] - points[2]);
  return Util::GetAngle({0, 0}, heading) - 90;
}

std::vector<BezierCurve> ReadSvgCurves(std::string_view path) {
  const auto words = SplitWords(path);
  auto word = words.begin();
  // Moves on only when the word matches, so a failed attempt consumes nothing.
  const auto take = [&](std::string_view command) { return word != words.end() && *word == command && (++word, true); };
  const auto point = [&] {
    if (words.end() - word < 2) throw std::invalid_argument("a route ends in the middle of a curve");
    word += 2;
    // SVG counts y downwards, hence the sign: "10 20" becomes (10, -20).
    return Vec2{Read<float>(word[-2]), -Read<float>(word[-1])};
  };

  if (!take("M")) throw std::invalid_argument("a route starts with M");
  std::vector<BezierCurve> curves;
  for (Vec2 start = point(); take("C"); start = curves.back().points.back()) {
    // The calls to point() run from left to right only because they stand in a braced list. As
    // ordinary function arguments they could be read in any order, which would mix up the handles.
    curves.push_back({{start, point(), point(), point()}});
  }
  // A closing Z is optional and adds no curve. Words left after it are an error.
  take("Z");
  if (curves.empty() || word != words.end()) throw std::invalid_argument("a route consists of absolute C curves");
  return curves;
}

}  // namespace torqlet
