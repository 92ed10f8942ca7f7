/*
 * Passes the race's figures on to the labels, the time bar and the ghost duel, and keeps the list
 * of lap rows. The rows are pooled: ClearLabTime hides them, which frees them, and AddLapTimeText
 * takes them again for the next laps.
 */
#include "modes/time_attack/hud/TimeAttackGameUI.h"

#include "data/records/Car.h"
#include "engine/core/Format.h"
#include "engine/scene/Bind.h"
#include "engine/tweens/Tween.h"
#include "engine/widgets/Label.h"
#include "framework/lang/Amount.h"
#include "framework/lang/LangPack.h"
#include "framework/util/Display.h"
#include "modes/time_attack/hud/GhostDuelUI.h"
#include "modes/time_attack/hud/LapTimeCell.h"
#include "modes/time_attack/hud/TimeAttackTimerUI.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/lists/ScrollViewGrid.h"
#include "ui/widgets/motion/TweenAnimations.h"

namespace torqlet {
namespace {

constexpr float kFinalLapBannerSeconds = 0.9f;

}  // namespace

TQ_BIND(TimeAttackGameUI, m_goalTimeLabel, m_playTimeLabel, m_lapCountLabel, m_uiControlTweener, m_lapGrid,
        m_timeAttackTimerUI, m_ghostDuelUI, m_finalLapBanner);

void TimeAttackGameUI::Show() {
  for (const auto& tween : m_uiControlTweener) tween->PlayForward();
}

void TimeAttackGameUI::Hide() {
  for (const auto& tween : m_uiControlTweener) tween->PlayReverse();
}

void TimeAttackGameUI::SetTimeAttackLeagueData(const TimeAttackLeagueTable::RowPtr& floor) {
  if (!floor) return;
  SetGoalTime(RaceTime(floor->GetGoalTimeSec(0)));
  m_timeAttackTimerUI->SetData(floor);
  m_ghostDuelUI->SetData(*floor);
}

void TimeAttackGameUI::SetGoalTime(std::string_view text) {
  Util::SetUILabel(m_goalTimeLabel, text);
}

void TimeAttackGameUI::ClearPlayerTime() {
  // Resets the label alone; the time bar starts afresh in SetTimeAttackLeagueData.
  Util::SetUILabel(m_playTimeLabel, RaceTime(0, RaceTimeForm::Running));
}

void TimeAttackGameUI::SetPlayTime(float seconds) {
  Util::SetUILabel(m_playTimeLabel, RaceTime(seconds, RaceTimeForm::Running));
  m_timeAttackTimerUI->Set(seconds);
}

void TimeAttackGameUI::SetLapCount(int current, int total) {
  Util::SetUILabel(m_lapCountLabel, LangPack::Format("TimeAttackLapCount", current, total));
}

void TimeAttackGameUI::ClearLabTime() {
  for (const auto& row : m_lapTimeCells) row->Hide();
}

// Takes the first free row and creates another only when all are in use. The new one is made with
// m_lapTimeCells at hand, the list that later searches go through. Without a grid there is no row.
LapTimeCell* TimeAttackGameUI::TakeLapRow() {
  for (const auto& row : m_lapTimeCells) {
    if (row->Status == CommonStatus::Cache) return row;
  }
  return m_lapGrid ? Util::CreateObject(m_lapGrid->Content(), m_lapGrid->scrollViewItem, &m_lapTimeCells) : nullptr;
}

void TimeAttackGameUI::AddLapTimeText(int lap, float seconds) {
  if (LapTimeCell* row = TakeLapRow()) {
    row->Show(lap, seconds);
    // The order matters: Show activates the row, the grid then places it, and Play reads the
    // height it was given.
    m_lapGrid->reposition();
    row->Play();
  }
  PlayEffect("popup_open");
}

void TimeAttackGameUI::SetRunningCar(const Car& car) {
  m_ghostDuelUI->SetCar(*car.Data);
}

void TimeAttackGameUI::SetLapsDriven(float laps, float seconds) {
  m_ghostDuelUI->Set(laps, seconds);
}

void TimeAttackGameUI::ShowFinalLap() {
  m_finalLapBanner->Play(kFinalLapBannerSeconds);
}

}  // namespace torqlet
