#pragma once

#include <memory>

#include "data/Types.h"
#include "engine/core/Lifetime.h"

namespace torqlet {

class Car;
class CarBox;

/// All that the rules ask of the main scene. This base class stands in while that scene is absent and does nothing, so
/// the rules run the same with no scene at all. Which slots are taken follows from the car and box lists alone; the
/// screen is only told what to draw.
class MainScreen {
 public:
  virtual ~MainScreen() = default;

  static MainScreen& Instance();
  static bool IsPresent();
  /// Makes `screen` the main screen until `owner` ends.
  static void Attach(MainScreen& screen, const Lifetime& owner);

  /// Builds the heads-up display, the garage and the buff strip, once the saved game they show is loaded.
  virtual void Build() {}
  virtual void RefreshHud() {}
  /// Called before the tables and the saved game are loaded.
  virtual void InitQuestBar() {}
  /// May be called before Build.
  virtual void RefreshQuestBar() {}
  virtual void ShowCaster(CasterTiriggerType /*trigger*/) {}

  /// The car or box has just been given a slot: show it there, with its entrance.
  virtual void ShowNewCar(const std::shared_ptr<Car>& /*car*/) {}
  virtual void ShowNewCarBox(const std::shared_ptr<CarBox>& /*box*/) {}
  virtual void RefreshGarage() {}
  /// Team 0 is the normal page.
  virtual void SelectGaragePage(int /*teamID*/) {}
  /// May be called before Build.
  virtual void RefreshSavedReward() {}

  virtual void EnterTrack(int /*trackID*/) {}
  virtual void CheckTeamBuff() {}
  virtual void UpdateTrackGoldPerSec() {}
};

/// Now and then has the commentator cheer a quest or an achievement that has reached its goal.
void CheerGoalReached();

}  // namespace torqlet
