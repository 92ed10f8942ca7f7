/*
 * Moves the object in a straight line at constant speed to a random target, and picks the next
 * target on arrival.
 */
#include "modes/pvp/race/PvpRandomMovePosition.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/scene/Bind.h"

namespace torqlet {
namespace {

constexpr float kSpeed = 2;

}  // namespace

TQ_BIND(PvpRandomMovePosition, MinPosition, MaxPosition);

void PvpRandomMovePosition::PickTarget() {
  auto& random = Random::Cosmetic();
  m_targetPosition = Vec2{random.Range(MinPosition.x, MaxPosition.x), random.Range(MinPosition.y, MaxPosition.y)};
}

void PvpRandomMovePosition::Step(float seconds) {
  Vec2& position = Object().position;
  const Vec2 way = m_targetPosition - position;
  const float distance = std::hypot(way.x, way.y), stride = kSpeed * seconds;
  // At 0.05 seconds the stride is 0.1, a quarter of a distance of 0.4. A target within one stride
  // is taken exactly, which prevents overshooting and a division by zero.
  if (distance > stride) {
    position += way * (stride / distance);
  } else {
    position = m_targetPosition;
    PickTarget();
  }
}

}  // namespace torqlet
