/*
 * Creates one cell per row of the leaderboard table when the popup starts, then plays its opening
 * sound.
 */
#include "modes/leaderboard/LeaderboardPopup.h"

#include "data/tables/LeaderboardTable.h"
#include "engine/scene/Bind.h"
#include "modes/leaderboard/LeaderboardCell.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/lists/ScrollViewGrid.h"

namespace torqlet {

TQ_BIND(LeaderboardPopup, ScrollViewGrid);

void LeaderboardPopup::HandleStart() {
  const auto& rows = LeaderboardTable::Datas();
  const auto cells = ScrollViewGrid->Create<LeaderboardCell>(static_cast<int>(rows.size()));
  // Cells follow the table's order, and each shares ownership of its row.
  for (std::size_t i = 0; i < cells.size(); ++i) cells[i]->Show(rows[i]);
  PlayEffect("title_ranking");
}

}  // namespace torqlet
