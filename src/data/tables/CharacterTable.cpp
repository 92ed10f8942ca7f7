/*
 * Copies a racer's row from JSON into its fields, one cell for each; base stats and growth rates
 * are stored side by side as read, and nothing is combined here.
 */
#include "data/tables/CharacterTable.h"

#include "framework/tables/Cells.h"

namespace torqlet {

void CharacterData::setDatas(const JSONObject& data) {
  SubDesc = data.GetString("SubDesc");
  UpgradeIconFileName = data.GetString("UpgradeIconFileName");
  UpgradeIconPivot = Cells::Enum<IconPivot>(data, "UpgradeIconPivot");
  TeamID = data.GetInt("TeamID");
  CarID = data.GetInt("CarID");
  BaseSpeed = data.GetFloat("BaseSpeed");
  BaseCornering = data.GetFloat("BaseCornering");
  BaseGear = data.GetFloat("BaseGear");
  // Gold is a whole number, unlike the other three base stats, while its growth rate below is a
  // float.
  BaseGold = data.GetInt("BaseGold");
  IncreaseSpeedRate = data.GetFloat("IncreaseSpeedRate");
  IncreaseCorneringRate = data.GetFloat("IncreaseCorneringRate");
  IncreaseGearRate = data.GetFloat("IncreaseGearRate");
  IncreaseGoldRate = data.GetFloat("IncreaseGoldRate");
  Model = data.GetString("Model");
  Skin = data.GetString("Skin");
}

}  // namespace torqlet
