/*
 * Runs one effect through its tweens, skeleton animation and particles, of which the last two are
 * optional. Show starts them, and Hide makes the effect free for its next use.
 */
#include "game/effects/TrackEffectObject.h"

#include <utility>

#include "engine/animation/Particles.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Bind.h"
#include "engine/tweens/Tween.h"

namespace torqlet {

TQ_BIND(TrackEffectObject, Type, VAnchor, m_skeleton, m_animationName, SkeletonLoop, m_tweeners, m_particle);

void TrackEffectObject::HandleCreated() {
  if (m_skeleton && !SkeletonLoop) m_skeleton->Completed.Connect(*this, [this] { Hide(false); });
}

void TrackEffectObject::Show(Vec2 point) {
  Object().SetWorldPosition(point);
  Show();
}

void TrackEffectObject::Show() {
  status = CommonStatus::Play;
  for (const auto& tween : m_tweeners) tween->Restart();
  SetActive(true);
  if (m_skeleton) m_skeleton->Play(m_animationName, SkeletonLoop);
  if (m_particle) {
    m_particle->Play();
    Invoke(m_particle->duration, [this] { Hide(false); });
  }
}

void TrackEffectObject::Hide(bool clear) {
  // A hide can come before the particles' time is up. Were the delayed one left pending, an effect
  // with 2 seconds of particles that is reused after 1 second would vanish halfway through.
  CancelInvoke();
  status = CommonStatus::Cache;
  SetActive(false);
  // Whoever uses the effect next must not be reported to this car.
  const auto report = std::exchange(OnHide, nullptr);
  if (report && !clear) report(*this);
}

}  // namespace torqlet
