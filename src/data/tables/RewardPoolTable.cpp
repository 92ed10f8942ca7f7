#include "data/tables/RewardPoolTable.h"

#include "engine/core/Strings.h"
#include "framework/tables/Cells.h"

namespace torqlet {

void RewardPoolData::setDatas(const JSONObject& data) {
  if (data.GetString("RewardProvideType").size() > 1) {
    rewardProvideType = Cells::Enum<RewardProvideType>(data, "RewardProvideType");
  }
  RewardTypes = Cells::Enums<RewardType>(data, "RewardTypes");
  RewardIDs = Cells::Ints(data, "RewardIDs");
  RewardValues = Cells::Ints(data, "RewardValues");
  // A pool that needs no rates leaves the cell empty or puts a single mark there.
  const std::string rates = data.GetString("RewardRates");
  if (rates.size() > 1 || ParseNumber<float>(rates)) RewardRates = Cells::StrictFloats(data, "RewardRates");
  FixedStatGrades = Cells::Ints(data, "FixedStatGrades");
}

}  // namespace torqlet
