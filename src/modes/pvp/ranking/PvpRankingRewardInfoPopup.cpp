/*
 * Pairs the reward bands with the popup's cells in order, so the first band is shown as rank 1.
 */
#include "modes/pvp/ranking/PvpRankingRewardInfoPopup.h"

#include <algorithm>

#include "data/tables/PvpRankingRewardTable.h"
#include "data/tables/RewardPoolTable.h"
#include "engine/scene/Bind.h"
#include "modes/pvp/ranking/PvpRankingInfoCell.h"

namespace torqlet {

TQ_BIND(PvpRankingRewardInfoPopup, m_cells);

void PvpRankingRewardInfoPopup::HandleStart() {
  const auto bands = PvpRankingRewardTable::ByDescendingId();
  // Bands beyond the last cell are not shown, and spare cells are left as they are.
  for (int i = 0; i < std::min(std::ssize(bands), std::ssize(m_cells)); ++i) {
    m_cells[i]->Show(i + 1, bands[i]->name(), RewardPoolTable::GetData(bands[i]->RewardPoolID).get());
  }
}

}  // namespace torqlet
