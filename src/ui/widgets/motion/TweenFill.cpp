/*
 * Sets the sprite's fill by linear interpolation: from 1 to 0, a t of 0.25 gives 0.75. Without a
 * sprite, nothing happens.
 */
#include "ui/widgets/motion/TweenFill.h"

#include <cmath>

#include "engine/scene/Bind.h"
#include "engine/widgets/Sprite.h"

namespace torqlet {

TQ_DESCRIBE(TweenFill, type) {
  type.AttachmentTag("tween-fill");
  type.Add<&TweenFill::from>("from");
  type.Add<&TweenFill::to>("to");
}

void TweenFill::Apply(float t) {
  if (auto* sprite = Get<Sprite>()) sprite->SetFillAmount(std::lerp(from, to, t));
}

}  // namespace torqlet
