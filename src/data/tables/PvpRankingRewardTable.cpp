/*
 * Reads the bands of the PvP ranking and finds the one that a place falls into, comparing top
 * places directly and later ones as a percentage of all players.
 */
#include "data/tables/PvpRankingRewardTable.h"

#include <algorithm>

#include "framework/tables/Cells.h"

namespace torqlet {

void PvpRankingRewardData::setDatas(const JSONObject& data) {
  RewardPoolID = data.GetInt("RewardPoolID");
  Ranks = Cells::Ints(data, "Ranks");
  RankOperators = Cells::Enums<RankOperator>(data, "RankOperators");
}

PvpRankingRewardTable::RowPtr PvpRankingRewardTable::GetData(int rank, int total) {
  return Find([=](const PvpRankingRewardData& band) {
    // A band lacking two bounds or two kinds is passed over, since both are indexed below.
    if (band.Ranks.size() < 2 || band.RankOperators.size() < 2) return false;
    const int lowest = band.Ranks[0], highest = band.Ranks[1];
    if (rank <= kLastFixedRank) {
      return band.RankOperators[0] == RankOperator::Fixed && band.RankOperators[1] == RankOperator::Fixed &&
             lowest <= rank && rank <= highest;
    }
    // With no players there is nothing to divide by, so no percentage band matches.
    if (total == 0 || band.RankOperators[1] != RankOperator::Percent) return false;
    // Place 150 of 1000 is 15 percent. The fraction is kept, so place 105, at 10.5, falls between
    // bands of 1 to 10 and 11 to 20.
    const float percent = static_cast<float>(rank) / static_cast<float>(total) * 100;
    return static_cast<float>(lowest) <= percent && percent <= static_cast<float>(highest);
  });
}

std::vector<PvpRankingRewardTable::RowPtr> PvpRankingRewardTable::ByDescendingId() {
  auto bands = Datas();
  // Only the copied pointers are reordered; rows with equal ids keep their order.
  std::ranges::stable_sort(bands, std::greater(), &PvpRankingRewardData::id);
  return bands;
}

}  // namespace torqlet
