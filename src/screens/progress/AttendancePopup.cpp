/*
 * Fills the attendance calendar once at start, pairing the configured reward pools with the cells
 * by position.
 */
#include "screens/progress/AttendancePopup.h"

#include "data/tables/ConfigTable.h"
#include "data/tables/RewardPoolTable.h"
#include "engine/scene/Bind.h"
#include "framework/analytics/AnalyticsManager.h"
#include "player/progress/AttendanceManager.h"
#include "screens/progress/AttendanceCell.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {

TQ_BIND(AttendancePopup, m_cells);

void AttendancePopup::HandleStart() {
  PlayEffect("effect_fireworks");
  AnalyticsManager::LogEvent("daily_gift");

  const AttendanceManager& attendance = AttendanceManager::Instance();
  const int claimed = attendance.Index();
  const std::vector<int>& poolIDs = ConfigTable::Get().AttendanceRewardPoolIds;
  // The shorter list ends the loop. With three days claimed, indices 0 to 2 are covered and index
  // 3, shown as day 4, is claimable if Valid() holds.
  for (int i = 0; i < std::ssize(poolIDs) && i < std::ssize(m_cells); ++i) {
    m_cells[i]->Show(RewardPoolTable::GetData(poolIDs[i]), i + 1, i < claimed, attendance.Valid() && i == claimed);
  }
}

}  // namespace torqlet
