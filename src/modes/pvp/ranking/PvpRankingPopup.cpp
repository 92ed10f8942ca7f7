/*
 * Copies the ranking already held by PvpManager into the list once, when the popup starts, and
 * gives the player's own rank and score separately.
 */
#include "modes/pvp/ranking/PvpRankingPopup.h"

#include "engine/scene/Bind.h"
#include "modes/pvp/PvpManager.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {

TQ_BIND(PvpRankingPopup, onClickRewardInfo);

void PvpRankingPopup::HandleStart() {
  const PvpManager& pvp = PvpManager::Instance();
  std::vector<Entry> rows;
  // Counts from 1 because GetRanking is asked by rank, not by index.
  for (int rank = 1; rank <= std::ssize(pvp.Ranking); ++rank) rows.push_back(pvp.GetRanking(rank));
  ShowEntries(std::move(rows));
  ShowOwnRow(pvp.MyPvpRank, PvpManager::PVP_SCORE());
}

void PvpRankingPopup::onClickRewardInfo() {
  PlayClick();
  ShowPopup(PopupType::PvpRankingRewardInfoPopup);
}

}  // namespace torqlet
