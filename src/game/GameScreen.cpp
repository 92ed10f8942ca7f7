#include "game/GameScreen.h"

#include "game/GameLayer.h"
#include "game/effects/CasterManager.h"

namespace torqlet {

void GameScreen::ShowCaster(CasterTiriggerType trigger) {
  if (auto* caster = CasterManager::Find()) caster->Show(trigger);
}

void GameScreen::EnterTrack(int trackID) {
  m_layer.EnterTrack(trackID);
}

void GameScreen::CheckTeamBuff() {
  m_layer.CheckTeamBuff();
}

void GameScreen::UpdateTrackGoldPerSec() {
  m_layer.UpdateTrackGoldPerSec();
}

}  // namespace torqlet
