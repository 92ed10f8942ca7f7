/*
 * Maps between world units and screen pixels with two inverse formulas, so a change to one needs
 * its mirror in the other. The object's rotation and scale play no part.
 */
#include "engine/scene/Camera.h"

#include "engine/scene/Bind.h"

namespace torqlet {

TQ_DESCRIBE(Camera, type) {
  type.Tag("camera");
  type.Add<&Camera::orthographicSize>("orthographic-size");
}

Vec2 Camera::WorldToScreen(Vec2 units) const {
  return (units - Object().WorldPosition()) * PixelsPerUnit() + kScreenSize / 2.f;
}

Vec2 Camera::ScreenToWorld(Vec2 pixels) const {
  return (pixels - kScreenSize / 2.f) / PixelsPerUnit() + Object().WorldPosition();
}

}  // namespace torqlet
