/*
 * Brings the main scene to its fullest state by working on the user, track and car managers
 * directly. Slots are opened before any car is added, and the twelve racers take to the track
 * before the other cars fill what is left of the garage. The boosts start after that, and popups
 * are hidden last.
 */
#include "tools/drive/game/FullestScreen.h"

#include "data/records/Car.h"
#include "framework/Config.h"
#include "game/GameLayer.h"
#include "game/garage/GarageUI.h"
#include "player/garage/CarManager.h"
#include "player/garage/TrackManager.h"
#include "player/user/TQUser.h"

namespace torqlet {
namespace {

constexpr int kTeams = 5, kShownTeam = 1;
/// The last stage of twelve racers, so that twelve different skills go off.
constexpr int kRacingCars[] = {51, 52, 53, 55, 56, 58, 59, 60, 65, 70, 75, 80};
constexpr int kWaitingCars[] = {11, 12, 13, 21, 22, 23, 31, 32, 33, 41, 42, 43};

// Team 0 stands for the one normal garage, teams 1 to 5 for the rare ones. Slots already open
// count, so only the missing ones are added.
void OpenEverySlot() {
  TQUser& user = TQUser::Instance();
  for (int team = 0; team <= kTeams; ++team) {
    const GarageType type = team == 0 ? GarageType::Normal : GarageType::Rare;
    while (user.GetGarageSlotCount(type, team) < Config::MAX_GARAGE_SLOT_COUNT) user.AddGarageSlot(type, team, true);
  }
  for (int i = 0; i < Config::MAX_TRACK_FREE_SLOT; ++i) {
    for (const bool isFree : {true, false}) TrackManager::Instance().AddTrackSlot(1, isFree);
  }
}

}  // namespace

void SkipToFullestScreen(GameDriver& game) {
  game.SkipToGarage();
  OpenEverySlot();
  GarageUI::Find()->Refresh();
  TQUser::Instance().SetEffectEnabled(true);

  CarManager& cars = CarManager::Instance();
  for (const int id : kRacingCars) {
    const auto car = cars.AddCar(id, -1, false);
    if (!GameLayer::Find()->PlayCar(car, true)) throw DriveError("a car found no place on the track");
    car->SetStatus(CarStatus::Play);
    // Spaces the starts out, 3.6 s over the twelve cars.
    game.Wait(0.3);
  }
  // Runs until AddCar hands back no car. The kinds repeat by the modulo, so i = 12 adds kind 11
  // again.
  for (std::size_t i = 0; cars.AddCar(kWaitingCars[i % std::size(kWaitingCars)], -1, false);) ++i;
  StartAllBoosts();
  GarageUI::Find()->Refresh();
  GarageUI::Find()->SelectMenu(kShownTeam);
  game.Wait(5);
  PopupUI::HideAllPopup();
}

void StartAllBoosts() {
  TQUser& user = TQUser::Instance();
  user.SetSpeedUpTime(TQUser::HOUR_SEC);
  user.SetDoubleGoldBuffTime(TQUser::HOUR_SEC);
  user.SetQuickMergeTime(TQUser::HOUR_SEC);
}

}  // namespace torqlet
