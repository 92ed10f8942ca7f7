/*
 * Shows a speed-up animation and a quick-merge banner, each with a sound. The banner runs on a
 * flag and a delayed call: showing it sets both, and HideQuickMergeStart clears both, whether the
 * delay or another caller runs it.
 */
#include "game/effects/StatusEffectManger.h"

#include "engine/animation/Skeleton.h"
#include "engine/scene/Bind.h"
#include "player/user/TQUser.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {
namespace {

constexpr float kBannerSeconds = 2;

}  // namespace

TQ_BIND(StatusEffectManger, m_speedUpSkeleton, m_quickMergeStartObject);

void StatusEffectManger::HandleCreated() {
  if (!m_speedUpSkeleton) return;
  m_speedUpSkeleton->EventRaised.Connect(*this, [](const std::string&) { PlayEffect("speed"); });
  m_speedUpSkeleton->Completed.Connect(*this, [this] { m_speedUpSkeleton->SetActive(false); });
}

void StatusEffectManger::ShowSpeedUpEffect() {
  if (!TQUser::Instance().EffectEnabled()) return;
  PlayEffect("speedup");
  if (m_speedUpSkeleton) m_speedUpSkeleton->Show();
}

void StatusEffectManger::ShowQuickMergeStart() {
  if (std::exchange(isView, true)) return;
  if (m_quickMergeStartObject) m_quickMergeStartObject->SetActive(true);
  PlayEffect("merge_start");
  Invoke(kBannerSeconds, [this] { HideQuickMergeStart(); });
}

void StatusEffectManger::HideQuickMergeStart() {
  // Without this, a banner hidden at 0.5 seconds and shown again at 1 second would be closed by
  // the first delay at 2 seconds.
  CancelInvoke();
  if (m_quickMergeStartObject) m_quickMergeStartObject->SetActive(false);
  isView = false;
}

}  // namespace torqlet
