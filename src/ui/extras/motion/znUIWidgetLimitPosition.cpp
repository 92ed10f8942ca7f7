/*
 * OnDrag gathers movement, and Step applies it within the limits. While pressed, Step also keeps
 * m_springSpeed, which OnPress turns into the glide on release.
 */
#include "ui/extras/motion/znUIWidgetLimitPosition.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Bind.h"

namespace torqlet {
namespace {

constexpr float kDragShare = 0.8f;
constexpr float kRestSpeed = 0.1f;
constexpr float kDeceleration = 50;

float Decayed(float speed, float seconds) {
  // Shrinks the size and keeps the sign, so a glide ends at 0 and never turns back.
  return std::copysign(std::max(0.f, std::abs(speed) - kDeceleration * seconds), speed);
}

}  // namespace

TQ_BIND(znUIWidgetLimitPosition, minX, maxX, OnPress, OnDrag);

void znUIWidgetLimitPosition::OnPress(bool pressed) {
  m_isPressed = pressed;
  m_moveSpeed = pressed ? 0 : m_springSpeed;
  m_springSpeed = 0;
}

void znUIWidgetLimitPosition::OnDrag(Vec2 delta) {
  m_moveSpeed += kDragShare * delta.x;
}

void znUIWidgetLimitPosition::Step(float seconds) {
  if (m_isPressed) {
    m_springSpeed = std::abs(m_moveSpeed) < kRestSpeed ? Decayed(m_springSpeed, seconds) : m_moveSpeed;
  } else {
    m_moveSpeed = Decayed(m_moveSpeed, seconds);
  }
  Object().position.x = std::max(minX, std::min(Object().position.x + m_moveSpeed, maxX));
  // The gathered drag is used up; kept, it would move the object again next step.
  if (m_isPressed) m_moveSpeed = 0;
}

}  // namespace torqlet
