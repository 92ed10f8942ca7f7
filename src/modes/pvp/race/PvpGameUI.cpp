/*
 * Shows the state of a race that its caller works out and passes in through setters. Each side has
 * two panels filled from the same deck, one for the versus screen and one for the race. The lanes
 * take their cars from the race panels, so a side's deck must be set before one of its legs is
 * selected. The versus screen ends on a timer and then calls back.
 */
#include "modes/pvp/race/PvpGameUI.h"

#include "data/records/PvpUser.h"
#include "engine/core/RunOnce.h"
#include "engine/scene/Bind.h"
#include "engine/tweens/Tween.h"
#include "engine/widgets/Label.h"
#include "framework/Config.h"
#include "framework/lang/Amount.h"
#include "modes/pvp/PvpManager.h"
#include "modes/pvp/race/PvpPlayInfoUI.h"
#include "modes/relay/RaceLaneUI.h"
#include "player/user/TQUser.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {
namespace {

constexpr float kMatchAnimationSeconds = 2, kMatchAnimationExitSeconds = 0.5f;

}  // namespace

TQ_BIND(PvpGameUI, m_playTimeLabel, m_blackCoverObject, m_matchAnimationObject, m_matchAnimationTweeners,
        m_uiControlTweener, m_matchAnimationMyPlayerInfoUI, m_matchAnimationEnemyPlayerInfoUI, m_myPlayerInfoUI,
        m_enemyPlayerInfoUI, m_myLane, m_enemyLane);

void PvpGameUI::Show() {
  for (const auto& tween : m_uiControlTweener) tween->PlayForward();
}

void PvpGameUI::Hide() {
  for (const auto& tween : m_uiControlTweener) tween->PlayReverse();
  m_myPlayerInfoUI->Hide();
  m_enemyPlayerInfoUI->Hide();
}

void PvpGameUI::SetPlayTime(float seconds) {
  m_playTimeLabel->SetText(RaceTime(seconds, RaceTimeForm::Running));
}

void PvpGameUI::SetMyDeck(const CarDeck& deck, const std::shared_ptr<TeamBuff>& teamBuff) {
  for (const auto& panel : {m_matchAnimationMyPlayerInfoUI, m_myPlayerInfoUI}) {
    panel->Set(deck, TQUser::Instance().Nickname(), PvpManager::PVP_SCORE());
  }
  m_myPlayerInfoUI->SetTeamBuff(teamBuff);
  // The lane reads its car back from the panel, so this must come after Set has filled the cards.
  m_myLane->SetCar(m_myPlayerInfoUI->CarOfLeg(0));
}

void PvpGameUI::SetEnemyDeck(const CarDeck& deck, const std::shared_ptr<TeamBuff>& teamBuff, const PvpUser& opponent) {
  for (const auto& panel : {m_matchAnimationEnemyPlayerInfoUI, m_enemyPlayerInfoUI}) {
    panel->Set(deck, opponent.Nickname, opponent.Score);
  }
  m_enemyPlayerInfoUI->SetTeamBuff(teamBuff);
  m_enemyLane->SetCar(m_enemyPlayerInfoUI->CarOfLeg(0));
}

void PvpGameUI::SetMyLap(int laps) {
  m_myPlayerInfoUI->SetLap(laps);
}

void PvpGameUI::SetEnemyLap(int laps) {
  m_enemyPlayerInfoUI->SetLap(laps);
}

void PvpGameUI::SetMySelectCar(int leg) {
  m_myPlayerInfoUI->SetSelectIndex(leg);
  m_myLane->SetCar(m_myPlayerInfoUI->CarOfLeg(leg));
}

void PvpGameUI::SetEnemySelectCar(int leg) {
  m_enemyPlayerInfoUI->SetSelectIndex(leg);
  m_enemyLane->SetCar(m_enemyPlayerInfoUI->CarOfLeg(leg));
}

void PvpGameUI::SetLapsDriven(float mine, float theirs) {
  // The lane takes a share of the whole race: if that is six laps, 1.5 laps driven gives 0.25.
  m_myLane->SetProgress(mine / Config::CONST_MAX_PVP_TOTAL_GOAL);
  m_enemyLane->SetProgress(theirs / Config::CONST_MAX_PVP_TOTAL_GOAL);
}

void PvpGameUI::ShowMatchAnimation(Action finished) {
  PlayEffect("merge_start");
  m_blackCoverObject->SetActive(true);
  m_matchAnimationObject->SetActive(true);
  m_matchAnimationFinishedCallback = std::move(finished);
  for (const auto& tween : m_matchAnimationTweeners) tween->Restart();
  Invoke("finishMatchAnimation", kMatchAnimationSeconds, [this] { finishMatchAnimation(); });
}

// Starts the way out and calls back at once, so the caller goes on while the versus screen is
// still leaving. The object stays active for another half second, because hiding it now would cut
// off the reversed tweens.
void PvpGameUI::finishMatchAnimation() {
  for (const auto& tween : m_matchAnimationTweeners) tween->PlayReverse();
  CancelInvoke("finishMatchAnimation");
  m_blackCoverObject->SetActive(false);
  Invoke("HideMatchAnimation", kMatchAnimationExitSeconds, [this] { m_matchAnimationObject->SetActive(false); });
  RunOnce(m_matchAnimationFinishedCallback);
}

void PvpGameUI::ShowPlayerStatsUI() {
  m_myPlayerInfoUI->Show();
  m_enemyPlayerInfoUI->Show();
}

void PvpGameUI::SetWinner(bool playerLeads) {
  // Before the first leader is shown the old value is an empty optional, which differs from both
  // true and false, so the first call plays the sound too. Later calls play it only when the lead
  // changes hands.
  if (std::exchange(m_preWinner, playerLeads) != playerLeads) PlayEffect("vs_impact");
  m_myPlayerInfoUI->SetScale(playerLeads);
  m_enemyPlayerInfoUI->SetScale(!playerLeads);
}

}  // namespace torqlet
