/*
 * Lets one team banner show at a time: Show marks the manager busy, and the OnHide callback hooked
 * up at creation makes it free again.
 */
#include "game/effects/TeamBuffEffectManager.h"

#include <algorithm>

#include "data/tables/TeamTable.h"
#include "engine/scene/Bind.h"
#include "game/effects/TeamBuffEffectObject.h"
#include "player/user/TQUser.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {

TQ_BIND(TeamBuffEffectManager, m_objects);

void TeamBuffEffectManager::HandleCreated() {
  for (const auto& banner : m_objects) banner->OnHide = [this](TeamBuffEffectObject&) { status = CommonStatus::Cache; };
}

void TeamBuffEffectManager::Show(int teamID) {
  if (!TQUser::Instance().EffectEnabled() || status != CommonStatus::Cache) return;
  const auto banner = std::ranges::find_if(m_objects, [teamID](const auto& each) { return each->ID == teamID; });
  // An unknown team or a busy banner returns here with the manager still free, since status
  // changes only after a banner has been shown.
  if (banner == m_objects.end() || (*banner)->status != CommonStatus::Cache) return;

  (*banner)->Show();
  status = CommonStatus::Play;
  if (const auto team = TeamTable::GetData(teamID)) PlayEffect(team->Sound);
}

}  // namespace torqlet
