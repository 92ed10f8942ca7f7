/*
 * Places objects by the screen, by a widget's height or on the unit square, once at start; the
 * public Set methods can repeat it.
 */
#include "ui/extras/layout/Anchors.h"

#include <array>

#include "engine/scene/Bind.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Widget.h"

namespace torqlet {

TQ_BIND(znHorizontalAnchor, side);

void znHorizontalAnchor::Set() {
  constexpr float kHalfWidth = kScreenSize.x / 2 / kPixelsPerUnit;
  const float x = side == Side::Left ? -kHalfWidth : side == Side::Right ? kHalfWidth : 0;
  // World units are needed here, hence the division by kPixelsPerUnit above; the height is kept.
  Object().SetWorldPosition({x, Object().WorldPosition().y});
}

TQ_BIND(znVerticalAnchor, side);

void znVerticalAnchor::Set() {
  constexpr float kHalfHeight = kScreenSize.y / 2;
  // This is the local position, so the offset counts from the parent and is not divided.
  Object().position.y = side == Side::Top ? kHalfHeight : side == Side::Bottom ? -kHalfHeight : 0;
}

TQ_BIND(HalfPositionY, m_container);

void HalfPositionY::HandleStart() {
  constexpr float kDelay = 0.05f;
  Invoke("Set", kDelay, [this] { Set(); });
}

void HalfPositionY::Set() {
  if (m_container) Object().position.y = m_container->Size().y / 2;
}

TQ_BIND(CameraAnchor, side, m_camera);

void CameraAnchor::HandleStart() {
  // The places follow the order of Side: BottomLeft takes the first, {-1, -1}, and Center the
  // last, {0, 0}.
  constexpr std::array<Vec2, 9> kPlaces{{{-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {0, 0}}};
  if (m_camera) Object().SetWorldPosition(kPlaces.at(static_cast<std::size_t>(side)));
}

}  // namespace torqlet
