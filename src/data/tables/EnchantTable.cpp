/*
 * Copies one level of the upgrade curve from JSON into its fields, for characters, tracks and
 * buffs alike, without computing any value from another.
 */
#include "data/tables/EnchantTable.h"

namespace torqlet {

void EnchantData::setDatas(const JSONObject& data) {
  CharacterIncreaseSpeed = data.GetFloat("CharacterIncreaseSpeed");
  CharacterIncreaseCornering = data.GetFloat("CharacterIncreaseCornering");
  CharacterIncreaseGear = data.GetFloat("CharacterIncreaseGear");
  CharacterIncreaseGold = data.GetFloat("CharacterIncreaseGold");
  // Totals are read, not summed from the steps. Changing one step in the table therefore means
  // changing the total of that level and of each later one as well.
  TotalCharacterIncreaseSpeed = data.GetFloat("TotalCharacterIncreaseSpeed");
  TotalCharacterIncreaseCornering = data.GetFloat("TotalCharacterIncreaseCornering");
  TotalCharacterIncreaseGear = data.GetFloat("TotalCharacterIncreaseGear");
  TotalCharacterIncreaseGold = data.GetFloat("TotalCharacterIncreaseGold");
  // The two character prices are 64-bit and may pass 2,147,483,647; the track and buff prices
  // below are ints and have to stay within it.
  CharacterEnchantGoldPrice = data.GetLong("CharacterEnchantGoldPrice");
  CharacterEnchantTeamBadgePrice = data.GetLong("CharacterEnchantTeamBadgePrice");
  TrackIncreaseGold = data.GetInt("TrackIncreaseGold");
  TrackIncreaseTeamBadge = data.GetInt("TrackIncreaseTeamBadge");
  TrackEnchantGoldPrice = data.GetInt("TrackEnchantGoldPrice");
  TrackEnchantTeamBadgePrice = data.GetInt("TrackEnchantTeamBadgePrice");
  TeamBuffEnchantIncrease = data.GetFloat("TeamBuffEnchantIncrease");
  TotalTeamBuffEnchantIncrease = data.GetFloat("TotalTeamBuffEnchantIncrease");
  OtherBuffEnchantIncrease = data.GetFloat("OtherBuffEnchantIncrease");
  // The battery step and its total are whole numbers, while the other buffs may grow by fractions.
  BatteryBuffEnchantIncrease = data.GetInt("BatteryBuffEnchantIncrease");
  TotalOtherBuffEnchantIncrease = data.GetFloat("TotalOtherBuffEnchantIncrease");
  TotalBatteryBuffEnchantIncrease = data.GetInt("TotalBatteryBuffEnchantIncrease");
  OtherBuffEnchantPrice = data.GetInt("OtherBuffEnchantPrice");
  PartsBuffEnchantDiaPrice = data.GetInt("PartsBuffEnchantDiaPrice");
}

}  // namespace torqlet
