#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "data/records/PvpDeck.h"
#include "engine/templates/Template.h"
#include "framework/KWBehaviour.h"

namespace torqlet {

class CarObject;
class FlagUI;
class PopupUI;
class PvpLapEffectManager;
class PvpUser;
class TrackObject;
class TrafficLightsUI;
class TweenAnimations;
struct SpriteInfo;

/// The controller of the PvP scene. It races the player's deck against an opponent's, each from its own line on one
/// track, over legs of one, two and three laps. However a race and its report end, the player gets back to the start
/// popup or is offered the way there.
class PvpGameLayer : public KWBehaviour {
  TQ_COMPONENT(PvpGameLayer, KWBehaviour);

 public:
  /// Which of a track's goal lines is whose.
  static constexpr int MY_TRACK_INDEX = 0, ENEMY_TRACK_INDEX = 1;

  void InitTracks();
  TrackObject* GetTrackObject(int id) const;
  /// False when the scene has no such track.
  bool EnterTrack(int id);
  TrackObject* SelectTrackObject() const;
  const SpriteInfo* GetCarSprite(std::string_view name) const;
  /// From the green light to the finish.
  bool isPlay() const { return m_isPlay; }

  /// Clears the track for the next race.
  void Reset();
  void showPvpStartPopup();
  /// Only while the mailbox holds a weekly reward.
  void showPvpRankingRewardPopup();

 protected:
  void HandleStart() override;
  void Step(float seconds) override;

 private:
  struct Side {
    int lineIndex;
    CarDeck deck{};
    /// By leg. They are kept from race to race.
    std::map<int, Ref<CarObject>> carObjects{};
    /// The leg being driven; -1 before the first.
    int pivot = -1;
    /// The laps of all its legs so far.
    int goalCount = 0;

    bool IsMine() const { return lineIndex == MY_TRACK_INDEX; }
    CarObject& Driving() const;
  };

  static constexpr int kFirstBannerLap = 3;

  void StartMatch(const CarDeck& deck, PvpUser& opponent);
  void StartLights();
  void startGame();

  int GoalRoute(const Side& side) const;
  float LapsDriven(const Side& side) const;
  void showStartLineCar(Side& side);
  CarObject& createCarObject(Side& side);
  void playNextCar(Side& side);
  void OnGoalIn(Side& side, int lapsOfLeg);
  void OnChangeRoute(Side& side, int route);
  void checkRank();
  void checkLapEffect(int total);
  void endGame(bool win);

  Routine ShowSuccessPopup(float delay, bool win);
  void ShowResult(bool win, int winningStreak, int scoreBefore);
  void AbandonResult(const std::string& uncounted);
  void BackToStart();

  Ref<TrafficLightsUI> m_trafficLightsUI;
  Ref<TweenAnimations> m_startAnimations;
  Ref<SceneObject> m_trackLightObject, m_waitTrackObject, m_carParent;
  Ref<FlagUI> m_flagUI;
  Ref<PvpLapEffectManager> m_pvpLapEffectManager;
  std::vector<Ref<TrackObject>> m_trackObjects;
  Template m_carTemplateObject;

  Ref<TrackObject> m_selectTrackObject;
  Side m_my{MY_TRACK_INDEX}, m_enemy{ENEMY_TRACK_INDEX};
  /// The total of laps whose banner plays next, for whichever side gets there first.
  int m_lapEffectNum = kFirstBannerLap;
  float m_elapsedTime = 0;
  bool m_isPlay = false;
  Ref<PopupUI> m_pvpRankingRewardPopup, m_pvpStartPopup;
};

}  // namespace torqlet
