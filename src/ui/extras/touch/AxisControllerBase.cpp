/*
 * Records the pointer in touch slots once a step and turns those slots into signals and messages.
 * Step calls GatherTouches, which passes what CurrentTouches reports to the slots in touchInfos;
 * _ComputeInput then reads them, in Step or in LateStep as useLateStep says. It first closes the
 * fingers that have lifted, and only when a single one is left does it pick an object or push the
 * stick. axisDir carries the stick from step to step until the first finger ends.
 */
#include "ui/extras/touch/AxisControllerBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/input/Input.h"
#include "engine/scene/Bind.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Stage.h"
#include "framework/util/CategoryLog.h"

namespace torqlet {

TQ_BIND(AxisControllerBase, checkMultiTouch, SwipeCheckTime, MinimumSwipeDistance, AxisSensitivity, MaxinumAxisDistance,
        rangeMin, rangeMax, TouchCamera, useLateStep, cameraWidth, cameraHeight, OnAxisMove, OnSwipe);

void AxisControllerBase::_Init() {
  touchInfos.assign(checkMultiTouch ? 2 : 1, {});
  axisDir = {0, 0};
  // Capped at 1: with the default sizes a screen of 340 by 1136 gives 0.5, and one larger than 680
  // by 1136 still gives 1.
  scaleFactor = std::min({kScreenSize.x / cameraWidth, kScreenSize.y / cameraHeight, 1.f});
}

void AxisControllerBase::Step(float) {
  GatherTouches();
  if (!useLateStep) _ComputeInput();
}

void AxisControllerBase::LateStep(float) {
  if (useLateStep) _ComputeInput();
}

// Call it once a step. It both reads and advances m_heldPointer, so a second call would report a
// fresh press as Stationary.
std::optional<Touch> AxisControllerBase::PointerTouch() {
  const Input& input = Input::Instance();
  Touch touch{.position = input.Pointer() + kScreenSize / 2.f};
  if (!m_heldPointer && !input.WasPressed()) return std::nullopt;
  if (m_heldPointer) touch.phase = *m_heldPointer == touch.position ? TouchPhase::Stationary : TouchPhase::Moved;
  // A press and its release within one step still take two.
  if (m_heldPointer && !input.IsHeld()) touch.phase = TouchPhase::Ended;
  m_heldPointer = touch.phase != TouchPhase::Ended ? std::optional(touch.position) : std::nullopt;
  return touch;
}

std::vector<Touch> AxisControllerBase::CurrentTouches() {
  const std::optional<Touch> touch = PointerTouch();
  return touch ? std::vector{*touch} : std::vector<Touch>();
}

void AxisControllerBase::GatherTouches() {
  const std::vector<Touch> touches = CurrentTouches();
  if (touches.empty()) return;
  if (touches.size() == 1 && touchInfos.size() > 1) touchInfos.back().Reset();

  for (const Touch& touch : touches) {
    auto info = std::ranges::find(touchInfos, touch.fingerId, &CustomTouchInfo::fingerId);
    // A touch that begins in a refused place, or while no slot is free, gets none, so its later
    // moves are ignored too.
    if (info == touchInfos.end() && touch.phase == TouchPhase::Began && _AvailableTouch(touch.position)) {
      info = std::ranges::find(touchInfos, false, &CustomTouchInfo::visited);
    }
    if (info != touchInfos.end()) info->Set(touch);
  }
  for (std::size_t i = 0; i < touchInfos.size(); ++i) {
    CustomTouchInfo& info = touchInfos[i];
    if (!info.visited || std::ranges::count(touches, info.fingerId, &Touch::fingerId) > 0) continue;
    // Unlike End, this sends no "TouchEnd" and checks for no swipe.
    info.Reset();
    Log::e(Format(checkMultiTouch ? "LostTouchInfo_{0}" : "LostTouchInfo", i));
  }
}

void AxisControllerBase::GatherMouse() {
  const std::optional<Touch> touch = PointerTouch();
  if (!touch || !(touch->phase == TouchPhase::Began ? _AvailableTouch(touch->position) : touchInfo().visited)) return;
  touchInfos.front().DebugSet(touch->phase == TouchPhase::Stationary ? TouchPhase::Moved : touch->phase,
                              touch->position);
}

void AxisControllerBase::_ComputeInput() {
  for (CustomTouchInfo& info : touchInfos) {
    if (info.visited && !info.Active()) End(info);
  }
  if (std::ranges::count(touchInfos, true, &CustomTouchInfo::visited) != 1) return;

  CustomTouchInfo& finger = *std::ranges::find(touchInfos, true, &CustomTouchInfo::visited);
  if (finger.phase == TouchPhase::Began) {
    Pick(finger);
  } else if (&finger == &touchInfo()) {
    // A second finger that is down alone can pick an object but does not steer.
    MoveStick();
  }
}

SceneObject* AxisControllerBase::_Raycast(Vec2 position) const {
  return TouchCamera ? Input::HitTest(TouchCamera->ScreenToWorld(position) * kPixelsPerUnit) : nullptr;
}

void AxisControllerBase::Pick(CustomTouchInfo& info) const {
  info.pickObject = _Raycast(info.startPos);
  if (info.pickObject) info.pickObject->SendMessage("TouchBegan");
}

// Whatever reads the slot has to come before Reset, which clears its positions, its start time and
// the picked object. "TouchEnd" goes out only if the finger is still over the object it began on.
void AxisControllerBase::End(CustomTouchInfo& info) {
  if (info.pickObject && _Raycast(info.currentPos) == info.pickObject.Get()) info.pickObject->SendMessage("TouchEnd");
  if (&info == &touchInfo()) axisDir = {0, 0};
  CheckSwipe(info);
  info.Reset();
}

void AxisControllerBase::MoveStick() {
  // A resting finger has a zero deltaPos, so the stick holds its place and is still reported.
  const Vec2 pushed = axisDir + touchInfo().deltaPos * kStepSeconds * AxisSensitivity * scaleFactor;
  // Limits the stick's length: with a maximum of 1, a push to (3, 4) ends at (0.6, 0.8).
  axisDir = MoveTowards({0, 0}, pushed, MaxinumAxisDistance);
  CheckMove();
}

float AxisControllerBase::AxisX() const {
  return RangeAdjust(axisDir.x / MaxinumAxisDistance, rangeMin.x, rangeMax.x);
}

float AxisControllerBase::AxisY() const {
  return RangeAdjust(axisDir.y / MaxinumAxisDistance, rangeMin.y, rangeMax.y);
}

float AxisControllerBase::RangeAdjust(float value, float min, float max) {
  // With a range of 0.2 to 1, -0.6 becomes -(0.6 - 0.2) / 0.8 = -0.5. If min equals max, one of
  // the first two cases applies and nothing is divided by zero.
  const float size = std::abs(value);
  return GetSign(value) * (size < min ? 0 : size >= max ? 1 : (size - min) / (max - min));
}

void AxisControllerBase::CheckSwipe(const CustomTouchInfo& info) const {
  const auto seconds = static_cast<float>((info.endTime - info.startTime).TotalSeconds());
  if (seconds <= 0 || seconds >= SwipeCheckTime) return;
  if (const Vec2 direction = AnalyzeSwipe(); direction != Vec2{0, 0}) OnSwipe.Emit(direction);
}

Vec2 AxisControllerBase::AnalyzeSwipe() const {
  const auto inWorld = [this](Vec2 pixels) {
    return TouchCamera ? TouchCamera->ScreenToWorld(pixels) : pixels / kPixelsPerUnit;
  };
  const Vec2 way = touchInfo().currentPos - touchInfo().startPos;
  const float distance = Length(inWorld(touchInfo().currentPos) - inWorld(touchInfo().startPos));
  // The test for 0 matters when MinimumSwipeDistance is 0: a tap would otherwise count as a swipe
  // up, as GetSign(0) is 1.
  if (distance == 0 || distance < MinimumSwipeDistance) return {0, 0};
  // A tie counts as vertical: (5, -5) gives (0, -1).
  return std::abs(way.y) >= std::abs(way.x) ? Vec2{0, GetSign(way.y)} : Vec2{GetSign(way.x), 0};
}

}  // namespace torqlet
