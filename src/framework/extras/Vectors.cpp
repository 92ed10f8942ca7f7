/*
 * Works out angles, directions and curve points from vectors, without any state. A full turn is
 * built in layers: an unsigned angle, then a side that decides whether to count back from 360.
 */
#include "framework/extras/Vectors.h"

#include <glm/geometric.hpp>

#include "framework/util/Angles.h"

namespace torqlet::Util {

float CalcYZAngle(Vec3 vec1, Vec3 vec2) {
  const float sine = glm::length(glm::cross(vec1, vec2));
  const float cosine = glm::dot(vec1, vec2);
  // Both terms scale with the two lengths, so nothing needs normalising. The test also catches a
  // cosine of negative zero, for which atan2 would give 180 degrees.
  return sine == 0 && cosine == 0 ? 0 : std::atan2(sine, cosine) / kRadiansPerDegree;
}

int AngleDir(Vec3 fwd, Vec3 targetDir, Vec3 up) {
  const float side = glm::dot(glm::cross(fwd, targetDir), up);
  return (side > 0) - (side < 0);
}

float ContAngle(Vec3 fwd, Vec3 targetDir) {
  const float angle = CalcYZAngle(fwd, targetDir);
  // With `fwd` along +z, +x gives 90 and -x gives 360 - 90 = 270. fmod turns a 360 that comes from
  // rounding into 0.
  return AngleDir(fwd, targetDir, {0, 1, 0}) == -1 ? std::fmod(360 - angle, 360.f) : angle;
}

float CalcAngle(Vec3 vec1, Vec3 vec2, int nCalType) {
  const Vec3 kept(nCalType != 2, nCalType != 1, nCalType != 3);
  return ContAngle(vec1 * kept, vec2 * kept);
}

float getAngle(float x1, float y1, float x2, float y2) {
  return GetAngle({y1, x1}, {y2, x2});
}

Vec3 GetVector3xy(Vec2 vec, float z) {
  return {vec.x, vec.y, z};
}

Vec2 GetDistanceWithAngle(float radians, float distance) {
  return Vec2{std::cos(radians), std::sin(radians)} * distance;
}

Vec3 BezierCurve(float t, Vec3 p0, Vec3 p1) {
  return (1 - t) * p0 + t * p1;
}

Vec3 BezierCurve(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
  return BezierCurve(t, BezierCurve(t, p0, p1), BezierCurve(t, p1, p2));
}

}  // namespace torqlet::Util
