#pragma once

#include <memory>
#include <vector>

#include "app/SceneTransitionManager.h"
#include "data/records/Car.h"
#include "data/records/Wealth.h"
#include "game/GameLayer.h"
#include "game/effects/TrackEffectObject.h"
#include "game/race/BezierFollow.h"
#include "game/race/CarObject.h"
#include "game/race/TrackObject.h"
#include "player/garage/CarManager.h"
#include "player/garage/TrackManager.h"
#include "player/user/TQUser.h"
#include "tests/scenarios/Scenario.h"

namespace torqlet {

/// A new player's main scene, with an empty track and a record of what the wallet is paid.
class Racing : public Scenario {
 protected:
  static constexpr double kSlowLapSeconds = 14;

  Racing() {
    game->SkipToGarage();
    Wealth::Instance().ChangeGold.Connect(Layer(), [this, before = Wealth::Instance().Gold()]() mutable {
      payments.push_back(Wealth::Instance().Gold() - std::exchange(before, Wealth::Instance().Gold()));
    });
  }

  static GameLayer& Layer() { return *GameLayer::Find(); }
  static TrackObject& Course() { return *Layer().SelectTrackObject(); }

  static std::shared_ptr<Car> NewCar(int id) {
    auto car = CarManager::Instance().AddCar(id, -1, false);
    MainScreen::Instance().RefreshGarage();
    return car;
  }

  /// A car whose skill fires at every chance.
  static std::shared_ptr<Car> NewCar(int id, SkillType skill, float increase = 1, int count = 1) {
    auto car = NewCar(id);
    car->Skill = std::make_shared<Skill>(skill, 1, increase, count);
    return car;
  }

  static CarObject& Race(const std::shared_ptr<Car>& car) {
    EXPECT_TRUE(Layer().PlayCar(car, true));
    car->SetStatus(CarStatus::Play);
    for (CarObject* object : Layer().Object().GetAllInChildren<CarObject>()) {
      if (object->Status == CommonStatus::Play && object->Car() == car) return *object;
    }
    throw DriveError("the car is not on the track");
  }

  /// Steps up to the next payment, and gives it. A car just placed is paid after a lap and the way to the finish line.
  std::int64_t NextPayment() {
    const std::size_t count = payments.size();
    game->WaitUntil([&] { return payments.size() > count; }, 2 * kSlowLapSeconds);
    return payments.back();
  }

  /// The two ways in which the saved racing cars are put back on a track: through the track popup, and by entering the
  /// main scene again.
  void SwitchToTheFirstTrack() {
    game->Tap("GameUI.onClickTrack");
    game->WaitForPopup(PopupType::TrackPopup);
    game->Tap("TrackPopup.m_menuCells#0");
    game->Tap("TrackPopup.onClickEnter");
    ASSERT_EQ(Layer().SelectTrackObject(), Layer().GetTrackObject(1));
  }

  void EnterTheSceneAgain() {
    const GameLayer* before = &Layer();
    SceneTransitionManager::TransitionGameScene();
    game->WaitUntil([&] { return GameLayer::Find() && &Layer() != before; });
  }

  static int Showing(TrackEffectType type) {
    const auto effects = Layer().Object().GetAllInChildren<TrackEffectObject>();
    return static_cast<int>(std::ranges::count_if(effects, [type](const TrackEffectObject* effect) {
      return effect->Type == type && effect->Object().IsActiveInTree();
    }));
  }

  std::vector<std::int64_t> payments;
};

}  // namespace torqlet
