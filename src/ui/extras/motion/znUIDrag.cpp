/*
 * Forwards input by message name, so the target needs no particular type; without one, no drag
 * starts.
 */
#include "ui/extras/motion/znUIDrag.h"

#include "engine/scene/Bind.h"

namespace torqlet {

TQ_BIND(znUIDrag, target);

void znUIDrag::HandlePress(bool pressed) {
  if (target) target->SendMessage("OnPress", pressed);
}

void znUIDrag::HandleDrag(Vec2 delta) {
  if (target) target->SendMessage("OnDrag", delta);
}

}  // namespace torqlet
