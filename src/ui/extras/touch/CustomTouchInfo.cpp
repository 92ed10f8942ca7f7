/*
 * Keeps the record of one finger: Set starts it on Began and extends it in later phases, and Reset
 * frees it for another finger.
 */
#include "ui/extras/touch/CustomTouchInfo.h"

namespace torqlet {

CustomTouchInfo::CustomTouchInfo(Vec2 position)
    : fingerId(0), phase(TouchPhase::Began), startPos(position), currentPos(position), endPos(position) {}

void CustomTouchInfo::Set(const Touch& touch) {
  phase = touch.phase;
  if (phase == TouchPhase::Began) {
    startPos = prevPos = touch.position;
    startTime = DateTime::UtcNow();
    deltaPos = {0, 0};
    visited = true;
  } else if (visited) {
    // Taken before currentPos is updated: a move from x = 10 to x = 14 gives -4.
    deltaPos = currentPos - touch.position;
    prevPos = currentPos;
    if (!Active()) {
      endTime = DateTime::UtcNow();
      endPos = touch.position;
    }
  }
  currentPos = touch.position;
  fingerId = touch.fingerId;
}

void CustomTouchInfo::DebugSet(TouchPhase mousePhase, Vec2 mousePosition) {
  const Vec2 previous = prevPos;
  Set({kMouseFinger, mousePhase, mousePosition});
  // Set has just replaced prevPos with the place of the press; a mouse keeps the earlier one.
  if (mousePhase == TouchPhase::Began) prevPos = previous;
  endTime = DateTime::UtcNow();
}

// endPos, prevPos and endTime keep their values.
void CustomTouchInfo::Reset() {
  fingerId = kNoFinger;
  phase = TouchPhase::Ended;
  startPos = currentPos = deltaPos = {0, 0};
  pickObject = nullptr;
  startTime = {};
  visited = false;
}

}  // namespace torqlet
