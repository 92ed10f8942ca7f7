#pragma once

#include <string>
#include <string_view>

#include "engine/core/Enum.h"
#include "framework/tables/Table.h"

namespace torqlet {

TQ_ENUM(IconPivot, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// A racer: team, car, art, base stats, and how strongly the "Enchants" curve raises each stat.
struct CharacterData : KWEntity {
  /// The key of the racer's longer text.
  std::string SubDesc;
  std::string UpgradeIconFileName;
  IconPivot UpgradeIconPivot{};
  int TeamID = 0;
  int CarID = 0;
  float BaseSpeed = 0;
  float BaseCornering = 0;
  float BaseGear = 0;
  int BaseGold = 0;
  float IncreaseSpeedRate = 0;
  float IncreaseCorneringRate = 0;
  float IncreaseGearRate = 0;
  float IncreaseGoldRate = 0;
  std::string Model;
  std::string Skin;

 protected:
  void setDatas(const JSONObject& data) override;
};

struct CharacterTable : Table<CharacterTable, CharacterData> {
  static constexpr std::string_view tableName = "Characters";
};

}  // namespace torqlet
