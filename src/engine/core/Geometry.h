#pragma once

#include <algorithm>
#include <cmath>
#include <glm/vec2.hpp>
#include <numbers>

namespace torqlet {

using Vec2 = glm::vec2;

/// The screen, in design pixels. Its origin is at the centre and y points up.
inline constexpr Vec2 kScreenSize{1136, 640};
inline constexpr float kPixelsPerUnit = 320;
inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

inline float Length(Vec2 v) {
  return std::sqrt(v.x * v.x + v.y * v.y);
}

inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
  return from + (to - from) * t;
}

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance) {
  const float distance = Length(to - from);
  return distance <= maxDistance ? to : Lerp(from, to, maxDistance / distance);
}

struct Rect {
  Vec2 min{0, 0}, max{0, 0};

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

  Vec2 Centre() const { return (min + max) / 2.f; }
  Vec2 Size() const { return max - min; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Rect Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
  Rect Union(const Rect& other) const {
    return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
            {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
  }
  bool operator==(const Rect&) const = default;
};

/// An affine map of the plane: where it takes the two axes and the origin.
struct Affine {
  Vec2 x{1, 0}, y{0, 1}, origin{0, 0};

  /// Scales, then turns anticlockwise, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float c = std::cos(degrees * kRadiansPerDegree), s = std::sin(degrees * kRadiansPerDegree);
    return {Vec2{c, s} * scale.x, Vec2{-s, c} * scale.y, position};
  }

  Vec2 operator*(Vec2 p) const { return Direction(p) + origin; }
  Affine operator*(const Affine& inner) const { return {Direction(inner.x), Direction(inner.y), *this * inner.origin}; }
  Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
  float Determinant() const { return x.x * y.y - x.y * y.x; }

  /// The identity for a map that flattens the plane.
  Affine Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {};
    Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
  }

  /// The upright box around the image of `rect`.
  Rect Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    return Rect::Around(*this * rect.Centre(), {std::abs(x.x) * size.x + std::abs(y.x) * size.y,
                                                std::abs(x.y) * size.x + std::abs(y.y) * size.y});
  }
};

}  // namespace torqlet
