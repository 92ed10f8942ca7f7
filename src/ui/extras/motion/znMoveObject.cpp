/*
 * Turns a direction and isHide into a start and an end among three positions, and leaves the
 * movement to a znTweenPosition. By default Left(false) slides from 547 to 0 in a quarter of a
 * second.
 */
#include "ui/extras/motion/znMoveObject.h"

#include <utility>

#include "engine/scene/Bind.h"
#include "ui/extras/motion/znTweenPosition.h"
#include "ui/widgets/DefaultPart.h"

namespace torqlet {

TQ_BIND(znMoveObject, m_leftPosition, m_centerPosition, m_rightPosition, m_duration, m_znTweenPosition);

void znMoveObject::Left(bool isHide) {
  isHide ? Slide(m_centerPosition, m_leftPosition) : Slide(m_rightPosition, m_centerPosition);
}

void znMoveObject::Right(bool isHide) {
  isHide ? Slide(m_centerPosition, m_rightPosition) : Slide(m_leftPosition, m_centerPosition);
}

void znMoveObject::setMoveFinishCallback(Action action) {
  // Stays set for later slides too, until another replaces it.
  if (PartOf(*this, m_znTweenPosition)) m_znTweenPosition->finishCallback = std::move(action);
}

void znMoveObject::Slide(Vec2 from, Vec2 to) {
  if (!PartOf(*this, m_znTweenPosition)) return;
  // The tween adds to the current position, so the panel must stand at the start first.
  m_znTweenPosition->Object().position = from;
  m_znTweenPosition->Play(from, to, m_duration);
}

}  // namespace torqlet
