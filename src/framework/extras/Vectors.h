#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Geometry.h"

namespace torqlet {

using Vec3 = glm::vec3;

/// Angles are in degrees unless said otherwise.
namespace Util {

/// Between the two whole vectors, from 0 to 180; 0 when one has no length.
float CalcYZAngle(Vec3 vec1, Vec3 vec2);
/// The way that `fwd` turns about `up` to reach `targetDir`: 1, -1 or 0.
int AngleDir(Vec3 fwd, Vec3 targetDir, Vec3 up);
/// The turn about the y axis, from 0 up to but not including 360.
float ContAngle(Vec3 fwd, Vec3 targetDir);
/// The same with one component of both left out: y for type 1, x for 2, z for 3.
float CalcAngle(Vec3 vec1, Vec3 vec2, int nCalType);
/// Clockwise from the y axis.
float getAngle(float x1, float y1, float x2, float y2);

Vec3 GetVector3xy(Vec2 vec, float z);
Vec2 GetDistanceWithAngle(float radians, float distance);

Vec3 BezierCurve(float t, Vec3 p0, Vec3 p1);
Vec3 BezierCurve(float t, Vec3 p0, Vec3 p1, Vec3 p2);

/// The height of the UI root, which is the same in every window.
inline float GetScreenSize() {
  return kScreenSize.y;
}

}  // namespace Util
}  // namespace torqlet
