/*
 * Shows a skill banner in three stages: Show fills it and slides it in, a timer calls Hide to
 * slide it out, and FinishedHideTweenPosition switches it off. Status returns to Cache at the last
 * stage, so requests during the slide out are dropped as well.
 */
#include "game/effects/SkillEffectManager.h"

#include "data/tables/SkillTable.h"
#include "engine/core/Random.h"
#include "engine/scene/Bind.h"
#include "engine/tweens/Tween.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "framework/Config.h"
#include "game/GameLayer.h"
#include "player/user/TQUser.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {
namespace {

constexpr float kShowSeconds = 1.5f;
/// The share of banners left out on a track that is full of rare cars.
constexpr float kMostThinning = 0.8f;

bool IsThinnedOut(const SkillData& skill) {
  const GameLayer* layer = GameLayer::Find();
  if (!layer) return false;
  constexpr float kSlots = Config::MAX_TRACK_FREE_SLOT + Config::MAX_TRACK_PAY_SLOT;
  // Two separate draws, and either can drop the banner. With a ViewAnimationRate of 0.5 and rare
  // cars in half the slots, the second drops 0.5 * 0.8 = 40%, so about 0.5 * 0.6 = 30% are shown.
  return Random::Value() > skill.ViewAnimationRate ||
         Random::Value() < static_cast<float>(layer->PlayRareCarCount) / kSlots * kMostThinning;
}

}  // namespace

TQ_BIND(SkillEffectManager, m_content, m_characterSprite, m_bgSprite, m_decoSprite1, m_decoSprite2, m_engNameLabel,
        m_nameLabel, m_nameGrid, m_contentTP, m_tweenPositions, FinishedHideTweenPosition);

void SkillEffectManager::HandleCreated() {
  TQUtil::SetSkillEffectManager(*this, *this);
}

void SkillEffectManager::Show(const std::shared_ptr<const SkillData>& skill) {
  if (!TQUser::Instance().EffectEnabled() || !skill || Status != CommonStatus::Cache) return;
  // An unset IsRunInProgress sets no limit; calling it empty would throw.
  if (IsThinnedOut(*skill) || (IsRunInProgress && !IsRunInProgress())) return;

  PlayEffect("skill_ready");
  Status = CommonStatus::Play;
  // The last Hide left this tween at its far end, so it is put back before the content shows
  // again.
  m_contentTP->ResetToBeginning();
  for (const auto& tween : m_tweenPositions) tween->Restart();
  m_characterSprite->SetImage(skill->EffectCharacterIconFileName);
  m_bgSprite->SetImage(skill->EffectFrameBGFileName);
  m_decoSprite1->SetImage(skill->EffectFrameDecoFileName1);
  m_decoSprite2->SetImage(skill->EffectFrameDecoFileName2);
  m_engNameLabel->SetText(skill->name_eng());
  m_engNameLabel->outlineColor = Color::FromHex(skill->NameOutlineColor);
  m_nameLabel->SetText(skill->localName());
  m_nameLabel->SetActive(!skill->localName().empty());
  // Comes after the name label is switched on or off, so that the grid places the labels in use.
  m_nameGrid->Reposition();
  m_content->SetActive(true);
  Invoke(kShowSeconds, [this] { Hide(); });
}

void SkillEffectManager::Hide() {
  // Hide may be called before the timer is due; a timer left over could close a later banner
  // early.
  CancelInvoke();
  m_contentTP->PlayForward();
}

void SkillEffectManager::FinishedHideTweenPosition() {
  m_content->SetActive(false);
  Status = CommonStatus::Cache;
}

}  // namespace torqlet
