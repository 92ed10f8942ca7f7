/*
 * Steps the flag through showing, waving and hiding; Status keeps a repeated Show from rewinding
 * it until Hide.
 */
#include "modes/relay/FlagUI.h"

#include "engine/scene/Bind.h"
#include "engine/tweens/Tween.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {

TQ_BIND(FlagUI, m_tweener);

void FlagUI::Show() {
  if (Status != CommonStatus::Cache) return;
  Status = CommonStatus::Play;
  SetActive(true);
  for (const auto& tween : m_tweener) {
    // Rewound but not started, so the flag holds its first pose until Play.
    tween->Stop();
    tween->ResetToBeginning();
  }
}

void FlagUI::Play() {
  PlayEffect("skill_buff");
  for (const auto& tween : m_tweener) tween->PlayForward();
}

void FlagUI::Hide() {
  SetActive(false);
  Status = CommonStatus::Cache;
}

}  // namespace torqlet
