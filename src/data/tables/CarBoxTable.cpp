/*
 * Reads a car box from its table row and draws a car from it by weight.
 */
#include "data/tables/CarBoxTable.h"

#include "data/WeightedPick.h"
#include "framework/tables/Cells.h"

namespace torqlet {

void CarBoxData::setDatas(const JSONObject& data) {
  BoxType = Cells::Enum<torqlet::BoxType>(data, "BoxType");
  RewardCarIDs = Cells::Ints(data, "RewardCarIDs");
  BaseRewardCarRates = Cells::Floats(data, "BaseRewardCarRates");
  IconFileName = data.GetString("IconFileName");
}

int CarBoxData::RandomRewradCarID() const {
  // Cars and rates are matched by their place in the two lists.
  return WeightedPick(RewardCarIDs, BaseRewardCarRates);
}

}  // namespace torqlet
