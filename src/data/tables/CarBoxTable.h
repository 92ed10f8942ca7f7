#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "framework/tables/Table.h"

namespace torqlet {

TQ_ENUM(BoxType, Normal, Rare, SuperRare, None);

/// A kind of car box, and the odds of each car that it may hold.
struct CarBoxData : KWEntity {
  torqlet::BoxType BoxType{};
  std::vector<int> RewardCarIDs;
  std::vector<float> BaseRewardCarRates;
  std::string IconFileName;

  /// Draws the car inside; 0 when the rates pick none.
  int RandomRewradCarID() const;

 protected:
  void setDatas(const JSONObject& data) override;
};

struct CarBoxTable : Table<CarBoxTable, CarBoxData> {
  static constexpr std::string_view tableName = "CarBoxs";
};

}  // namespace torqlet
