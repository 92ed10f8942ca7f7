#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "data/records/PvpDeck.h"
#include "data/tables/TimeAttackLeagueTable.h"
#include "engine/templates/Template.h"
#include "framework/UI_Singleton.h"

namespace torqlet {

class CarObject;
class FlagUI;
class PopupUI;
class SkillEffectManager;
class TimeAttackGameUI;
class TrackObject;
class TrafficLightsUI;
class TweenAnimations;
struct SpriteInfo;

/// The controller of the time-attack scene. It sets up one floor at a time and opens its start popup, runs the player's
/// relay against the clock beside a ghost that laps at the pace of the best grade, and then settles the result.
class TimeAttackGameLayer : public UI_Singleton<TimeAttackGameLayer> {
  TQ_COMPONENT(TimeAttackGameLayer, UI_Singleton<TimeAttackGameLayer>);

 public:
  static constexpr std::string_view kSceneName = "TimeAttackGameLayer";
  static constexpr int kGhostCarID = 1001;

  /// Sets up the floor that the player has reached today.
  void SetLastTimeAttackFloor();
  void SetTimeAttackLeagueData(TimeAttackLeagueTable::RowPtr floor);
  /// False when that track already shows.
  bool EnterTrack(int trackID);
  void ClearTrack();
  /// Parks the leg's car in its pit; with none, empties the pit.
  void showDeckCarObjects(int leg, const std::shared_ptr<Car>& car);
  void StartGame();
  void EndGame();
  void hideWarningLight();

  bool isPlay() const { return m_isPlay; }
  TrackObject* SelectTrackObject() const;
  static const SpriteInfo* GetCarSprite(std::string_view name);
  /// In the world.
  std::optional<Vec2> GetTimeAttackWaitingPoint(int leg) const;

 protected:
  void HandleStart() override;
  void Step(float seconds) override;

 private:
  CarObject& getCacheCarObject();
  CarObject* CarOfLeg(int leg) const;
  void ShowStartPopup();
  void StartCountdown();
  void MoveNextCarToStart();
  void CueNextCar();
  void playStartLineCar();
  void LaunchGhost();
  void OnChangeRoute(int route);
  void OnGoalIn(CarObject& object, int lapsOfLeg);
  bool IsOnLastLap() const;
  /// The laps that the relay has driven, with the share of the current one.
  float LapsDriven() const;
  Routine ShowResult(int grade);

  std::vector<Ref<TrackObject>> m_trackObjects;
  Ref<TrafficLightsUI> m_trafficLightsUI;
  Ref<TweenAnimations> m_startAnimations;
  Ref<SceneObject> m_warningLightObject;
  Ref<FlagUI> m_flagUI;
  Template m_carTemplateObject;
  Ref<SceneObject> m_carParent;
  std::vector<Ref<SceneObject>> m_waitingPointCoverObjects;
  Ref<TimeAttackGameUI> m_gameUI;
  Ref<SkillEffectManager> m_skillBanner;

  Ref<TrackObject> m_selectTrackObject;
  /// The pits of the track that shows.
  std::vector<Vec2> TimeAttackWaitingPoints;
  std::vector<Ref<CarObject>> m_carObjects;
  Ref<PopupUI> m_timeAttackStartPopup;
  TimeAttackLeagueTable::RowPtr m_currentTimeAttackLeagueData;
  CarDeck m_deckCars;
  std::map<int, Ref<CarObject>> m_deckCarObjects;
  Ref<CarObject> m_dummyCarObject;
  /// The next leg to launch.
  int m_pivotCar = 0;
  /// The laps of the relay as a whole.
  int m_goalInCount = 0;
  float m_preLapTime = 0;
  float m_elapsedTime = 0;
  bool m_isPlay = false;
  bool isPlayLast10SecSound = false;
};

}  // namespace torqlet
