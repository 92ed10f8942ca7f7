/*
 * Forwards requests for the main screen to the widgets of the scene or to the GameLayer that holds
 * this object as a member. Widgets are looked up at the time of the call, and a request whose
 * widget is not found is dropped, not kept for later. Track requests go straight to the layer.
 */
#include "game/GameScreen.h"

#include "game/GameLayer.h"
#include "game/effects/CasterManager.h"
#include "game/garage/GarageUI.h"
#include "game/hud/GameUI.h"
#include "game/hud/QuestUI.h"
#include "game/widgets/BuffThumbnailUI.h"

namespace torqlet {

// The quest bar is left out here; it has its own InitQuestBar.
void GameScreen::Build() {
  if (auto* hud = GameUI::Find()) hud->Init();
  if (auto* garage = GarageUI::Find()) garage->Init();
  if (auto* buffs = BuffThumbnailUI::Find()) buffs->Init();
}

void GameScreen::RefreshHud() {
  if (auto* hud = GameUI::Find()) hud->Refresh();
}

void GameScreen::InitQuestBar() {
  if (auto* bar = QuestUI::Find()) bar->Init();
}

void GameScreen::RefreshQuestBar() {
  if (auto* bar = QuestUI::Find()) bar->Refresh();
}

void GameScreen::ShowCaster(CasterTiriggerType trigger) {
  if (auto* caster = CasterManager::Find()) caster->Show(trigger);
}

void GameScreen::ShowNewCar(const std::shared_ptr<Car>& car) {
  if (auto* garage = GarageUI::Find()) garage->ShowNewCar(car);
}

void GameScreen::ShowNewCarBox(const std::shared_ptr<CarBox>& box) {
  if (auto* garage = GarageUI::Find()) garage->ShowNewCarBox(box);
}

void GameScreen::RefreshGarage() {
  if (auto* garage = GarageUI::Find()) garage->Refresh();
}

void GameScreen::SelectGaragePage(int teamID) {
  if (auto* garage = GarageUI::Find()) garage->SelectMenu(teamID);
}

void GameScreen::RefreshSavedReward() {
  if (auto* garage = GarageUI::Find()) garage->RefreshSavedReward();
}

// The result is discarded, so the caller does not learn whether the track was showing already.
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
