#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/tables/Table.h"

namespace torqlet {

/// A computer opponent: its deck, slot by slot, and its upgrade levels.
struct PvpNpcData : KWEntity {
  std::string Nickname;
  std::vector<int> CarIds;
  std::vector<int> StatGrades;
  int PartsUpgradeLevel = 0;
  int CharacterUpgradeLevel = 0;
  int TeamUpgradeLevel = 0;
  int Trophy = 0;

 protected:
  void setDatas(const JSONObject& data) override;
};

struct PvpNpcTable : Table<PvpNpcTable, PvpNpcData> {
  static constexpr std::string_view tableName = "PvpNpc";
};

}  // namespace torqlet
