/*
 * Offers two ways to follow the pointer: one puts the object right on it at each step, the other
 * keeps a distance.
 */
#include "game/garage/znDragScript.h"

#include "engine/input/Input.h"
#include "engine/scene/Bind.h"

namespace torqlet {

TQ_BIND(znDragScriptUpdate);

void znDragScriptUpdate::Play() {
  mStatus = CommonStatus::Play;
  Follow();
}

void znDragScriptUpdate::Follow() {
  if (mStatus == CommonStatus::Play) Object().SetWorldPosition(Input::Instance().PointerInWorld());
}

void znDragScriptUpdate::Step(float) {
  if (Input::Instance().IsHeld()) Follow();
}

TQ_BIND(znDragScript);

Routine znDragScript::OnDrag() {
  const Input& input = Input::Instance();
  // Measured once, before the first move, so that the object does not jump to the pointer when
  // grabbed.
  const Vec2 offset = Object().WorldPosition() - input.PointerInWorld();
  while (input.IsHeld()) {
    Object().SetWorldPosition(input.PointerInWorld() + offset);
    co_await NextStep{};
  }
}

}  // namespace torqlet
