#pragma once

#include <string_view>

#include "framework/tables/Table.h"

namespace torqlet {

/// What it takes to reach the player level of this id from the one below, and what that pays.
struct PlayerLevelData : KWEntity {
  int Exp = 0;
  int RewardGold = 0;
  int RewardCash = 0;
  int RewardPoolID = 0;

 protected:
  void setDatas(const JSONObject& data) override;
};

struct PlayerLevelTable : Table<PlayerLevelTable, PlayerLevelData> {
  static constexpr std::string_view tableName = "PlayerLevels";
};

}  // namespace torqlet
