#pragma once

#include <string_view>
#include <vector>

#include "data/Types.h"
#include "framework/tables/Table.h"

namespace torqlet {

/// How a pool pays: one entry drawn by the rates, an amount split over the entries by the rates, or every entry.
TQ_ENUM(RewardProvideType, Random, UnifiedRandom, Normal, None);

/// A set of rewards. The five lists are parallel: element i of each describes entry i.
struct RewardPoolData : KWEntity {
  RewardProvideType rewardProvideType = RewardProvideType::Random;
  std::vector<RewardType> RewardTypes;
  /// The row that an entry's type refers to: a car, a box, an item, a team, a track or a garage type.
  std::vector<int> RewardIDs;
  std::vector<int> RewardValues;
  std::vector<float> RewardRates;
  std::vector<int> FixedStatGrades;

 protected:
  void setDatas(const JSONObject& data) override;
};

struct RewardPoolTable : Table<RewardPoolTable, RewardPoolData> {
  static constexpr std::string_view tableName = "RewardPools";
};

}  // namespace torqlet
