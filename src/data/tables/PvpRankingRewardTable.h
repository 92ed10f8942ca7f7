#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "framework/tables/Table.h"

namespace torqlet {

/// Whether a bound is a place, or a percentage of all ranked players.
TQ_ENUM(RankOperator, Fixed, Percent);

/// A band of the weekly PvP ranking and the pool that it wins.
struct PvpRankingRewardData : KWEntity {
  int RewardPoolID = 0;
  /// The lower and the upper bound, both included, and the kind of each.
  std::vector<int> Ranks;
  std::vector<RankOperator> RankOperators;

 protected:
  void setDatas(const JSONObject& data) override;
};

struct PvpRankingRewardTable : Table<PvpRankingRewardTable, PvpRankingRewardData> {
  static constexpr std::string_view tableName = "PvpRankingReward";

  /// Places down to this one are looked up in the fixed bands only, and all others in the percentage bands.
  static constexpr int kLastFixedRank = 100;

  using Table::GetData;
  /// The first band that holds that place among `total` players, or none.
  static RowPtr GetData(int rank, int total);
  /// A sorted copy: lookups keep to the order of the file.
  static std::vector<RowPtr> ByDescendingId();
};

}  // namespace torqlet
