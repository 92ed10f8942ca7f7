#pragma once

#include <vector>

#include "data/tables/TimeAttackLeagueTable.h"
#include "engine/scene/Component.h"

namespace torqlet {

class ProgressBar;
class TimeAttackTimerTrophyCell;

/// The bar of the time left, with a trophy where its end will stand at each goal time. The trophies go out as the clock
/// passes them, so those still lit at the finish are the grades earned.
class TimeAttackTimerUI : public Component {
  TQ_COMPONENT(TimeAttackTimerUI, Component);

 public:
  static constexpr float CONST_WIDTH = 464;

  void SetData(TimeAttackLeagueTable::RowPtr floor);
  /// Puts out at most one trophy a call.
  void Set(float seconds);
  void Clear();
  void SelectCell(int index);
  void SelectCellOff();

 private:
  static constexpr int kNoCell = -1;

  Ref<ProgressBar> m_progressBar;
  /// By grade.
  std::vector<Ref<TimeAttackTimerTrophyCell>> m_cells;

  TimeAttackLeagueTable::RowPtr m_timeAttackLeagueData;
  float m_goalTime = 0;
  int m_selectCellIndex = kNoCell;
};

}  // namespace torqlet
