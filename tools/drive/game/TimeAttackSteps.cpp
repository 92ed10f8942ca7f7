/*
 * Sets up and plays the way into a time-attack race. GiveRareCar and CompleteFloor change the
 * player's state directly, while the others tap through the menus and the deck picker as a player
 * would, each waiting for the screen that the next step needs.
 */
#include "tools/drive/game/TimeAttackSteps.h"

#include <fmt/format.h>

#include "data/records/Car.h"
#include "modes/deck/SelectMinicarInventoryCell.h"
#include "modes/time_attack/TimeAttackGameLayer.h"
#include "player/garage/CarManager.h"
#include "player/progress/TimeAttackLeagueManager.h"
#include "player/user/TQUser.h"
#include "ui/widgets/buttons/znToggleButtonsB.h"
#include "ui/widgets/buttons/znUIButton.h"

namespace torqlet {
namespace {

constexpr double kMenuSlideSeconds = 0.4;

}  // namespace

void GiveRareCar(int kind, int statGrade) {
  const int team = CarTable::GetData(kind)->TeamID;
  // A negative slot number means that the team's garage is full.
  if (CarManager::Instance().GetEmptySlot(GarageType::Rare, team) < 0) {
    TQUser::Instance().AddGarageSlot(GarageType::Rare, team, true);
  }
  CarManager::Instance().AddCar(kind, -1, false, statGrade);
}

void CompleteFloor(int floorID, std::vector<int> kinds) {
  auto& league = TimeAttackLeagueManager::Instance();
  // Any reset that is due happens first, so it cannot wipe the floor added next.
  league.CheckReset();
  league.Add(std::make_shared<TimeAttackLeagueStorage>(floorID, CommonMissionStatus::Complete, std::move(kinds)));
}

void OpenTimeAttackLobby(GameDriver& game) {
  game.Tap("GameUI.onClickDropDown");
  game.Wait(kMenuSlideSeconds);
  game.Tap("GameUI.onClickTimeAttack");
  game.WaitForPopup(PopupType::TimeAttackEnterPopup);
}

void EnterTimeAttack(GameDriver& game) {
  if (!game.IsVisible("TimeAttackEnterPopup")) OpenTimeAttackLobby(game);
  game.Tap("TimeAttackEnterPopup.onClickEnter");
  game.WaitForScene(TimeAttackGameLayer::kSceneName);
  game.WaitForPopup(PopupType::TimeAttackStartPopup);
}

// Needs the picker to be the popup on top. Teams count from 1 and tabs from 0, so a car of team 3
// is under tab 2. Only visible cells are searched, hence the tap on the tab first.
SelectMinicarInventoryCell& FindInventoryCell(GameDriver& game, int kind) {
  auto* tabs = PopupUI::popupStack().back()->Object().GetInChildren<znToggleButtonsB>();
  game.Tap(tabs->Buttons().at(CarTable::GetData(kind)->TeamID - 1)->Object());
  for (Component* component : VisibleComponents(SelectMinicarInventoryCell::StaticType())) {
    auto& cell = static_cast<SelectMinicarInventoryCell&>(*component);
    if (cell.Car()->Data->id == kind) return cell;
  }
  throw DriveError(fmt::format("the picker lists no car {}", kind));
}

void PickCars(GameDriver& game, const std::vector<int>& kinds) {
  // Each cell is looked up just before its tap, since the previous kind may have brought up
  // another team's tab.
  for (const int kind : kinds) game.Tap(FindInventoryCell(game, kind).Object());
}

}  // namespace torqlet
