#pragma once

#include "player/wiring/MainScreen.h"

namespace torqlet {

class GameLayer;

/// Passes what the rules ask of the main screen on to the parts of the main scene.
class GameScreen final : public MainScreen {
 public:
  explicit GameScreen(GameLayer& layer) : m_layer(layer) {}

  void Build() override;
  void RefreshHud() override;
  void InitQuestBar() override;
  void RefreshQuestBar() override;
  void ShowCaster(CasterTiriggerType trigger) override;

  void ShowNewCar(const std::shared_ptr<Car>& car) override;
  void ShowNewCarBox(const std::shared_ptr<CarBox>& box) override;
  void RefreshGarage() override;
  void SelectGaragePage(int teamID) override;
  void RefreshSavedReward() override;

  void EnterTrack(int trackID) override;
  void CheckTeamBuff() override;
  void UpdateTrackGoldPerSec() override;

 private:
  GameLayer& m_layer;
};

}  // namespace torqlet
