#pragma once

#include <string_view>

#include "data/Types.h"
#include "framework/tables/Table.h"

namespace torqlet {

/// A repeatable achievement. Its step starts at Goal and grows by GoalIncrease with every claim.
struct AchievementData : KWEntity {
  AchievementType Type{};
  /// Only events about this id count; with 0 or less all do.
  int TargetID = 0;
  int Goal = 0;
  int GoalIncrease = 0;
  /// The diamonds paid for each claim.
  int RewardValue = 0;

 protected:
  void setDatas(const JSONObject& data) override;
};

struct AchievementTable : Table<AchievementTable, AchievementData> {
  static constexpr std::string_view tableName = "Achievements";
};

}  // namespace torqlet
