/*
 * Turns the pointer's press, release, click and drag notices into signals, and scales the object
 * while it is held. A press or release starts a routine that eases the object's squeeze over
 * several steps; disabling the component ends it.
 */
#include "engine/input/TouchArea.h"

#include <algorithm>

#include "engine/scene/Bind.h"
#include "engine/scene/Widget.h"

namespace torqlet {

TQ_DESCRIBE(TouchArea, type) {
  type.Add<&TouchArea::SetComponentEnabled>("touch");
  type.Add<&TouchArea::touchSize>("touch-size");
  type.Add<&TouchArea::give>("give");
  type.Add<&TouchArea::Clicked>("click");
  type.Add<&TouchArea::Pressed>("press");
  type.Add<&TouchArea::Released>("release");
  type.Add<&TouchArea::DragStarted>("drag-start");
}

Rect TouchArea::LocalRect() const {
  const Widget* widget = Get<Widget>();
  const Rect own = widget ? widget->LocalRect() : Rect{};
  return touchSize ? Rect::Around(own.Centre(), *touchSize) : own;
}

void TouchArea::RecordHandler(Component& receiver, const Member& handler) {
  m_handlers.emplace_back(&receiver, &handler);
}

bool TouchArea::Calls(const Component& receiver, const Member& handler) const {
  return std::ranges::count(m_handlers, std::pair(&receiver, &handler)) > 0;
}

void TouchArea::HandleDisabled() {
  StopAllRoutines();
  // The stopped routine may have left the scale partway.
  Object().squeeze = 1;
}

void TouchArea::HandlePress(bool pressed) {
  if (give != 1) {
    // Without this, a quick release would leave two routines pulling towards different targets.
    StopAllRoutines();
    StartRoutine(Squeeze(pressed ? give : 1));
  }
  (pressed ? Pressed : Released).Emit();
}

void TouchArea::HandleClick() {
  Clicked.Emit();
}

bool TouchArea::HandleDragStart(Vec2) {
  if (m_takesDrags) DragStarted.Emit();
  return m_takesDrags;
}

Routine TouchArea::Squeeze(float target) {
  constexpr int kSteps = 5;
  for (int step = 0; step < kSteps; ++step) {
    // Halves the distance each step: from 1 to 0.8 it passes 0.9, 0.85 and 0.825, with 1/32 of the
    // way left after five.
    Object().squeeze = (Object().squeeze + target) / 2;
    co_await NextStep{};
  }
  Object().squeeze = target;
}

}  // namespace torqlet
