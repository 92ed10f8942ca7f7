#pragma once

#include <cstdint>
#include <string_view>

#include "framework/tables/Table.h"

namespace torqlet {

/// One level of the curve that every upgrade follows; the id is the level. An "Increase" is the step up to this level,
/// a "Total" the sum of all steps so far, and a price is that of reaching it.
struct EnchantData : KWEntity {
  float CharacterIncreaseSpeed = 0;
  float CharacterIncreaseCornering = 0;
  float CharacterIncreaseGear = 0;
  float CharacterIncreaseGold = 0;
  float TotalCharacterIncreaseSpeed = 0;
  float TotalCharacterIncreaseCornering = 0;
  float TotalCharacterIncreaseGear = 0;
  float TotalCharacterIncreaseGold = 0;
  std::int64_t CharacterEnchantGoldPrice = 0;
  std::int64_t CharacterEnchantTeamBadgePrice = 0;
  int TrackIncreaseGold = 0;
  int TrackIncreaseTeamBadge = 0;
  int TrackEnchantGoldPrice = 0;
  int TrackEnchantTeamBadgePrice = 0;
  float TeamBuffEnchantIncrease = 0;
  float TotalTeamBuffEnchantIncrease = 0;
  float OtherBuffEnchantIncrease = 0;
  int BatteryBuffEnchantIncrease = 0;
  float TotalOtherBuffEnchantIncrease = 0;
  int TotalBatteryBuffEnchantIncrease = 0;
  /// A multiplier of the upgrade's base price.
  int OtherBuffEnchantPrice = 0;
  int PartsBuffEnchantDiaPrice = 0;

 protected:
  void setDatas(const JSONObject& data) override;
};

struct EnchantTable : Table<EnchantTable, EnchantData> {
  static constexpr std::string_view tableName = "Enchants";
};

}  // namespace torqlet
