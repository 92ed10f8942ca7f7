/*
 * Fills an achievement from its table row, taking the numbers as they are and the type through
 * Cells::Enum.
 */
#include "data/tables/AchievementTable.h"

#include "framework/tables/Cells.h"

namespace torqlet {

void AchievementData::setDatas(const JSONObject& data) {
  Type = Cells::Enum<AchievementType>(data, "Type");
  TargetID = data.GetInt("TargetID");
  Goal = data.GetInt("Goal");
  GoalIncrease = data.GetInt("GoalIncrease");
  RewardValue = data.GetInt("RewardValue");
}

}  // namespace torqlet
