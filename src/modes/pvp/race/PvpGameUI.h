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
class Tween;

/// The heads-up display of a PvP race: the versus screen, the clock, and a panel for each side that shows who leads.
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
  Action m_matchAnimationFinishedCallback;
  /// Whether the player led when a leader was last shown, in this race or the one before.
  std::optional<bool> m_preWinner;
};

}  // namespace torqlet
