/*
 * Activates the object before running its tweens forward, and with a positive delay schedules
 * Hide, which runs the same tweens in reverse and can also be called directly.
 */
#include "ui/widgets/motion/TweenAnimations.h"

#include "engine/scene/Bind.h"
#include "engine/tweens/Tween.h"
#include "ui/widgets/DefaultPart.h"

namespace torqlet {

TQ_BIND(TweenAnimations, m_tweener);

void TweenAnimations::Play(float hideDelayTime) {
  SetActive(true);
  for (const auto& tween : PartsOf(*this, m_tweener)) tween->PlayForward();
  if (hideDelayTime > 0) Invoke("Hide", hideDelayTime, [this] { Hide(); });
}

void TweenAnimations::Hide() {
  for (const auto& tween : PartsOf(*this, m_tweener)) tween->PlayReverse();
}

}  // namespace torqlet
