#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "data/records/PvpDeck.h"
#include "framework/UI_Singleton.h"

namespace torqlet {

class Label;
class PvpPlayInfoUI;
class PvpUser;
class RaceLaneUI;
class Tween;

/// The heads-up display of a PvP race: the versus screen, the clock, and for each side a panel and a lane that show who
/// leads.
class PvpGameUI : public UI_Singleton<PvpGameUI> {
  TQ_COMPONENT(PvpGameUI, UI_Singleton<PvpGameUI>);

 public:
  void Show();
  void Hide();
  void ClearPlayerTime() { SetPlayTime(0); }
  void SetPlayTime(float seconds);

  void SetMyDeck(const CarDeck& deck, const std::shared_ptr<TeamBuff>& teamBuff);
  void SetEnemyDeck(const CarDeck& deck, const std::shared_ptr<TeamBuff>& teamBuff, const PvpUser& opponent);
  void SetMyLap(int laps);
  void SetEnemyLap(int laps);
  void SetMySelectCar(int leg);
  void SetEnemySelectCar(int leg);

  /// Each side's laps, with the share of the current one.
  void SetLapsDriven(float mine, float theirs);
  /// The versus screen, for two seconds.
  void ShowMatchAnimation(Action finished);
  void ShowPlayerStatsUI();
  /// A change of the lead is heard.
  void SetWinner(bool playerLeads);

 private:
  void finishMatchAnimation();

  Ref<Label> m_playTimeLabel;
  Ref<SceneObject> m_blackCoverObject, m_matchAnimationObject;
  std::vector<Ref<Tween>> m_matchAnimationTweeners, m_uiControlTweener;
  Ref<PvpPlayInfoUI> m_matchAnimationMyPlayerInfoUI, m_matchAnimationEnemyPlayerInfoUI;
  Ref<PvpPlayInfoUI> m_myPlayerInfoUI, m_enemyPlayerInfoUI;
  Ref<RaceLaneUI> m_myLane, m_enemyLane;
  Action m_matchAnimationFinishedCallback;
  /// Whether the player led when a leader was last shown, in this race or the one before.
  std::optional<bool> m_preWinner;
};

}  // namespace torqlet
