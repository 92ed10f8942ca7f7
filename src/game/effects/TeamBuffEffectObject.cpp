/*
 * Runs one team's banner from Show to Hide and keeps its status in step.
 */
#include "game/effects/TeamBuffEffectObject.h"

#include "data/tables/TeamTable.h"
#include "engine/scene/Bind.h"
#include "engine/tweens/Tween.h"
#include "engine/widgets/Label.h"

namespace torqlet {

TQ_BIND(TeamBuffEffectObject, ID, m_tweeners, m_nameLabel, Hide);

void TeamBuffEffectObject::Show() {
  if (status != CommonStatus::Cache) return;
  status = CommonStatus::Play;
  if (const auto team = TeamTable::GetData(ID)) m_nameLabel->SetText(team->name());
  for (const auto& tween : m_tweeners) tween->Restart();
  SetActive(true);
}

void TeamBuffEffectObject::Hide() {
  SetActive(false);
  // Set before the callback, so that a listener which shows this banner again is not turned away
  // by the check in Show.
  status = CommonStatus::Cache;
  if (OnHide) OnHide(*this);
}

}  // namespace torqlet
