/*
 * Shares between the win and the loss popup the floor name, the goal, the driven time and the two
 * side exits. Derived popups call ShowTimes from their own SetPopupInfo once they hold a floor
 * row, so the labels stay untouched without one.
 */
#include "modes/time_attack/popups/TimeAttackResultPopup.h"

#include "app/SceneTransitionManager.h"
#include "data/tables/TimeAttackLeagueTable.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "framework/Config.h"
#include "framework/lang/Amount.h"
#include "modes/time_attack/popups/TimeAttackRanking.h"
#include "player/user/TQUser.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {

TQ_BIND(TimeAttackResultPopup, m_titleLabel, m_goalTimeLabel, m_recordTimeLabel, onClickBack, onClickRanking);

void TimeAttackResultPopup::ShowTimes(const TimeAttackLeagueData& floor, float seconds) {
  m_titleLabel->SetText(floor.name());
  // The success popup awards grades from 0 upwards, so this is the goal of the first trophy.
  m_goalTimeLabel->SetText(RaceTime(floor.GetGoalTimeSec(0)));
  m_recordTimeLabel->SetText(RaceTime(seconds));
}

void TimeAttackResultPopup::onClickBack() {
  PlayClick();
  SceneTransitionManager::TransitionGameScene();
}

void TimeAttackResultPopup::onClickRanking() {
  PlayClick();
  // The empty callback drops the outcome, so the ranking opens whether or not the report gets
  // through.
  TQUser::Instance().ReportLeaderBoard(Config::LEADERBOARD_TIMEATTACK_ID,
                                       Preferences::Instance().GetInt(Config::SAVE_TIME_ATTACK_HIGH_RANK_KEY),
                                       [](bool) {});
  ShowTimeAttackRanking(*this, true);
}

}  // namespace torqlet
