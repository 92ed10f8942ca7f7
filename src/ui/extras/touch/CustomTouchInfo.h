#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"
#include "engine/scene/SceneObject.h"
#include "framework/base/Nullable.h"

namespace torqlet {

TQ_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Canceled);

/// A finger as it is in one step. Positions are screen pixels from the bottom left corner.
struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0, 0};
};

/// The course of one finger from when it touched the screen.
struct CustomTouchInfo : Nullable {
  static constexpr int kNoFinger = -1;
  static constexpr int kMouseFinger = 99999;

  CustomTouchInfo() = default;
  explicit CustomTouchInfo(Vec2 position);
  explicit CustomTouchInfo(const Touch& touch) { Set(touch); }

  int fingerId = kNoFinger;
  TouchPhase phase = TouchPhase::Canceled;
  Vec2 startPos{0, 0}, currentPos{0, 0}, endPos{0, 0}, prevPos{0, 0};
  /// Points against the finger's motion.
  Vec2 deltaPos{0, 0};
  DateTime startTime, endTime;
  /// A finger is being followed.
  bool visited = false;
  /// What the touch began on.
  Ref<SceneObject> pickObject;

  void Set(const Touch& touch);
  /// The same for a mouse, whose end time is always now.
  void DebugSet(TouchPhase mousePhase, Vec2 mousePosition);
  void Reset();

  bool Active() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
  float moveDistance() const { return Length(currentPos - startPos); }
  /// Of length 1, or 0 for a finger that is where it began.
  Vec2 moveDir() const { return moveDistance() > 0 ? (currentPos - startPos) / moveDistance() : Vec2{0, 0}; }
};

}  // namespace torqlet
