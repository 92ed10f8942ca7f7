/*
 * Registers pictures of the track and the effects drawn over it, along with a few popups. Race
 * moves to a chosen track and waits out the opening banners, after which a body triggers one
 * effect on its manager and waits until it is well in view. The wait belongs to the effect and has
 * to follow its timing if that changes. The sheet of track effects does without Race and places
 * its own cars on the stage.
 */
#include "data/records/Car.h"
#include "engine/core/Settings.h"
#include "engine/templates/Template.h"
#include "game/GameLayer.h"
#include "game/effects/CasterManager.h"
#include "game/effects/DecorationManager.h"
#include "game/effects/StatusEffectManger.h"
#include "game/effects/TeamBuffEffectManager.h"
#include "game/race/CarObject.h"
#include "game/race/RaceScene.h"
#include "game/race/TrafficLightsUI.h"
#include "player/garage/CarManager.h"
#include "player/garage/TrackManager.h"
#include "tools/gallery/Exhibit.h"

namespace torqlet {
namespace {

/// Past the banners with which the scene opens.
void Race(GameDriver& game, int trackID = 1) {
  game.SkipToMidGame();
  TrackManager::Instance().SelectTrack(trackID);
  game.Wait(2);
}

TQ_EXHIBIT(RaceFullTrack) {
  Race(game);
  for (int i = 0; i < 3; ++i) {
    // Three rounds with one free and one paid slot each, six calls in all, to make room for the
    // cars sent out below.
    for (const bool isFree : {true, false}) TrackManager::Instance().AddTrackSlot(1, isFree);
  }
  for (const auto& car : CarManager::Instance().Cars()) {
    // The status changes only if the layer accepted the car, so a car that found no place stays in
    // Wait and the garage agrees with the track. The pause after each car keeps them from starting
    // on top of each other.
    if (car->Status == CarStatus::Wait && GameLayer::Find()->PlayCar(car, true)) car->SetStatus(CarStatus::Play);
    game.Wait(0.35);
  }
  // The statuses were set on the cars directly, so the garage display is brought up to date here.
  MainScreen::Instance().RefreshGarage();
  game.Wait(1.5);
}

TQ_EXHIBIT(RaceCommentator) {
  Race(game, 2);
  CasterManager::Find()->Show(CasterTiriggerType::TrackFinish100);
  game.Wait(0.5);
}

TQ_EXHIBIT(RaceTeamBanner) {
  Race(game, 3);
  TeamBuffEffectManager::Find()->Show(2);
  game.Wait(0.5);
}

TQ_EXHIBIT(RaceSkillBanner) {
  Race(game, 4);
  // A copy, because the rate is changed below and the row in the table must keep its own.
  const auto skill = std::make_shared<SkillData>(*SkillTable::GetData(3));
  skill->ViewAnimationRate = 1;
  // Asks for the effect again at every step for half a second, so it is still being shown when the
  // body ends.
  for (int step = 0; step < kStepsPerSecond / 2; ++step) {
    TQUtil::ShowSkillEffect(skill);
    game.Step();
  }
}

TQ_EXHIBIT(RaceDrone) {
  Race(game, 5);
  DecorationManager::Find()->PlayDrone();
  game.Wait(11);
}

TQ_EXHIBIT(RaceSpeedUp) {
  Race(game);
  StatusEffectManger::Find()->ShowSpeedUpEffect();
  game.Wait(0.6);
}

TQ_EXHIBIT(RaceQuickMerge) {
  Race(game);
  StatusEffectManger::Find()->ShowQuickMergeStart();
  game.Wait(1.05);
}

TQ_EXHIBIT(RaceStartLights) {
  Race(game);
  Template::Load("Race/TrafficLights").Instantiate<TrafficLightsUI>(Stage::Instance().Root()).Play({});
  game.Wait(2.8);
}

/// Every track effect on a car of its own, in the order of TrackEffectType.
TQ_EXHIBIT(RaceTrackEffects) {
  constexpr int kColumns = 8, kSteps = 16;
  constexpr Vec2 kFirst{-490, 160}, kPitch{140, -205}, kMove{0, 3};
  game.SkipToGarage();
  SceneObject& sheet = Stage::Instance().Root().CreateChild();
  Stage::Instance().Root().Find("Hud")->SetActive(false);

  const auto car = CarManager::Instance().Cars().front();
  std::vector<Ref<CarObject>> objects;
  // None closes the list of effects and serves as the count, so an effect added before it gets a
  // car without a change here.
  for (int kind = 0; kind < static_cast<int>(TrackEffectType::None); ++kind) {
    CarObject& object = TakeCarObject(objects, Template::Load("Race/Car"), sheet);
    object.Play(*GameLayer::Find()->SelectTrackObject(), car, FindCarSprite("car_top_8"), false, 0);
    // Set after Play, so that the place in the grid is the one that holds. Effect 10 falls in
    // column 2 of row 1, at -490 + 2 * 140 = -210 and 160 - 205 = -45.
    object.Object().position = kFirst + kPitch * Vec2{kind % kColumns, kind / kColumns};
    TQUtil::ShowTrackEffect(static_cast<TrackEffectType>(kind), object);
  }
  for (int step = 0; step < kSteps; ++step) {
    // Moving the parent carries all the cars along, 16 steps of 3 or 48 units in total, so effects
    // that depend on movement have some.
    sheet.position += kMove;
    game.Step();
  }
}

TQ_EXHIBIT(SaveNotice) {
  game.SkipToGarage();
  game.Open(PopupType::DataSaveLoadInfoPopup);
}

TQ_EXHIBIT(SaveNoticeOnASharedServer) {
  game.SkipToGarage();
  Settings::Instance().serverUrl = "https://127.0.0.1:8470";
  game.Open(PopupType::DataSaveLoadInfoPopup);
  // Cleared once the popup has opened with it, so that the address does not stay in the shared
  // settings.
  Settings::Instance().serverUrl.clear();
}

TQ_EXHIBIT(TimeAttackOpen) {
  Race(game);
  game.Open(PopupType::TimeAttackOpenPopup);
}

}  // namespace
}  // namespace torqlet
