#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/extras/touch/CustomTouchInfo.h"

namespace torqlet {

class Camera;

/// Turns fingers into a virtual stick, into swipes, and into the messages "TouchBegan" and "TouchEnd" for the object
/// under them. It follows one finger, or two; the pointer is the only one that a desktop has.
class AxisControllerBase : public Component {
  TQ_COMPONENT(AxisControllerBase, Component);

 public:
  /// With the stick's vector, in every step in which the first finger is down alone. It points against the drag.
  Signal<Vec2> OnAxisMove;
  /// With one of the four unit directions.
  Signal<Vec2> OnSwipe;

  /// The stick from -1 to 1, with the dead zone and the saturation applied.
  float AxisX() const;
  float AxisY() const;
  /// The first finger.
  const CustomTouchInfo& touchInfo() const { return touchInfos.front(); }

  /// 0 up to `min`, 1 from `max` and even in between, with the value's sign.
  static float RangeAdjust(float value, float min, float max);
  static float GetSign(float value) { return value < 0 ? -1 : 1; }
  /// The main direction of the first finger's way, or zero when that is too short.
  Vec2 AnalyzeSwipe() const;
  void CheckSwipe(const CustomTouchInfo& info) const;
  void CheckMove() const { OnAxisMove.Emit(axisDir); }

 protected:
  virtual void _Init();
  virtual std::vector<Touch> CurrentTouches();
  /// Whether a touch may begin there.
  virtual bool _AvailableTouch(Vec2 /*position*/) const { return true; }
  /// What can be touched there; nothing without a camera.
  virtual SceneObject* _Raycast(Vec2 position) const;
  virtual void _ComputeInput();

  void GatherTouches();
  /// For a subclass whose step wants the pointer recorded as a mouse instead.
  void GatherMouse();

  void HandleCreated() override { _Init(); }
  void Step(float seconds) override;
  void LateStep(float seconds) override;

 private:
  std::optional<Touch> PointerTouch();
  void Pick(CustomTouchInfo& info) const;
  void End(CustomTouchInfo& info);
  void MoveStick();

  bool checkMultiTouch = false;
  /// A swipe is shorter than this, in seconds, and at least this long, in world units.
  float SwipeCheckTime = 0.2f, MinimumSwipeDistance = 0.025f;
  float AxisSensitivity = 1, MaxinumAxisDistance = 1;
  Vec2 rangeMin{0.2f, 0.2f}, rangeMax{1, 1};
  Ref<Camera> TouchCamera;
  bool useLateStep = false;
  /// The screen size from which on a drag counts in full.
  float cameraWidth = 680, cameraHeight = 1136;

  float scaleFactor = 1;
  std::vector<CustomTouchInfo> touchInfos{1};
  Vec2 axisDir{0, 0};
  std::optional<Vec2> m_heldPointer;
};

}  // namespace torqlet
