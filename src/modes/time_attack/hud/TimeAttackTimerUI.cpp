/*
 * Shrinks the bar as the clock runs and tracks the best grade still within reach, starting at the
 * last cell and stepping down as goal times pass.
 */
#include "modes/time_attack/hud/TimeAttackTimerUI.h"

#include "engine/scene/Bind.h"
#include "engine/widgets/ProgressBar.h"
#include "modes/time_attack/hud/TimeAttackTimerTrophyCell.h"

namespace torqlet {

TQ_BIND(TimeAttackTimerUI, m_progressBar, m_cells);

void TimeAttackTimerUI::SetData(TimeAttackLeagueTable::RowPtr floor) {
  m_timeAttackLeagueData = std::move(floor);
  m_goalTime = m_timeAttackLeagueData->GetGoalTimeSec(0);
  Clear();
  SelectCell(static_cast<int>(m_cells.size()) - 1);
}

void TimeAttackTimerUI::Clear() {
  for (int grade = 1; m_timeAttackLeagueData && grade < std::ssize(m_cells); ++grade) {
    // With goals of 100 seconds for grade 0 and 75 for this grade, the trophy stands at a quarter
    // of the width, 116, where the bar ends after 75 seconds. Cell 0 keeps its place.
    m_cells[grade]->SetPositionX((1 - m_timeAttackLeagueData->GetGoalTimeSec(grade) / m_goalTime) * CONST_WIDTH);
  }
  m_progressBar->SetValue(1);
  for (int cell = 0; cell < std::ssize(m_cells); ++cell) {
    m_cells[cell]->Clear();
    m_cells[cell]->SetStars(cell + 1);
  }
}

void TimeAttackTimerUI::Set(float seconds) {
  if (!m_timeAttackLeagueData) return;
  if (seconds < m_goalTime) m_progressBar->SetValue(1 - seconds / m_goalTime);
  // A time equal to the goal still keeps the trophy. After grade 0 goes out the index becomes
  // kNoCell, and nothing more is selected.
  if (m_selectCellIndex != kNoCell && seconds > m_timeAttackLeagueData->GetGoalTimeSec(m_selectCellIndex)) {
    SelectCellOff();
    SelectCell(m_selectCellIndex - 1);
  }
}

void TimeAttackTimerUI::SelectCell(int index) {
  m_selectCellIndex = index;
  if (index >= 0 && index < std::ssize(m_cells)) m_cells[index]->Select();
}

void TimeAttackTimerUI::SelectCellOff() {
  if (m_selectCellIndex != kNoCell) m_cells.at(m_selectCellIndex)->Off();
}

}  // namespace torqlet
