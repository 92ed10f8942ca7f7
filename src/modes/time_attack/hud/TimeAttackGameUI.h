#pragma once

#include <vector>

#include "data/tables/TimeAttackLeagueTable.h"
#include "framework/UI_Singleton.h"

namespace torqlet {

class Car;
class GhostDuelUI;
class Label;
class LapTimeCell;
class ScrollViewGrid;
class TimeAttackTimerUI;
class Tween;
class TweenAnimations;

/// The display of a time-attack run: goal, clock, laps and their times, the time bar, and the duel with the ghost.
class TimeAttackGameUI : public UI_Singleton<TimeAttackGameUI> {
  TQ_COMPONENT(TimeAttackGameUI, UI_Singleton<TimeAttackGameUI>);

 public:
  /// These two slide the controls in and out.
  void Show();
  void Hide();

  /// Without a floor everything stays as it is.
  void SetTimeAttackLeagueData(const TimeAttackLeagueTable::RowPtr& floor);
  void SetGoalTime(std::string_view text);
  void ClearPlayerTime();
  void SetPlayTime(float seconds);
  void SetLapCount(int current, int total);
  void ClearLabTime();
  void AddLapTimeText(int lap, float seconds);

  void SetRunningCar(const Car& car);
  void SetLapsDriven(float laps, float seconds);
  void ShowFinalLap();

 private:
  LapTimeCell* TakeLapRow();

  Ref<Label> m_goalTimeLabel, m_playTimeLabel, m_lapCountLabel;
  std::vector<Ref<Tween>> m_uiControlTweener;
  Ref<ScrollViewGrid> m_lapGrid;
  Ref<TimeAttackTimerUI> m_timeAttackTimerUI;
  Ref<GhostDuelUI> m_ghostDuelUI;
  Ref<TweenAnimations> m_finalLapBanner;

  std::vector<Ref<LapTimeCell>> m_lapTimeCells;
};

}  // namespace torqlet
