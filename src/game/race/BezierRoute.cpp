/*
 * Converts a section's control points to world units on request and measures its length as a sum
 * of short straight pieces.
 */
#include "game/race/BezierRoute.h"

#include "engine/scene/Bind.h"

namespace torqlet {

TQ_BIND(BezierRoute);

float BezierRoute::Init() {
  constexpr float kSampleStep = 0.005f;
  const BezierCurve curve = WorldCurve();
  Distance = 0;
  // The first piece therefore runs from the origin to the section's start, which is the extra
  // distance the speeds are tuned to.
  Vec2 previous{0, 0};
  for (float t = 0; t <= 1; t += kSampleStep) {
    const Vec2 point = curve.At(t);
    Distance += Length(point - previous);
    previous = point;
  }
  DistanceRate = 1 / Distance;
  return Distance;
}

Vec2 BezierRoute::GetPosition(int index) const {
  return index >= 0 && index < std::ssize(controlPoints.points) ? WorldCurve().points[index] : Vec2{0, 0};
}

BezierCurve BezierRoute::WorldCurve() const {
  const Affine toScreen = Object().ToScreen();
  // Works on a copy, so the stored points stay in the object's own coordinates.
  BezierCurve curve = controlPoints;
  for (Vec2& point : curve.points) point = toScreen * point / kPixelsPerUnit;
  return curve;
}

}  // namespace torqlet
