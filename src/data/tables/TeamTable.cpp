/*
 * Copies a team's JSON row into its fields and lists the teams whose row sets the upgrade flag.
 */
#include "data/tables/TeamTable.h"

#include "framework/tables/Cells.h"

namespace torqlet {

void TeamData::setDatas(const JSONObject& data) {
  IconFileName = data.GetString("IconFileName");
  IconFileNameLarge = data.GetString("IconFileNameLarge");
  BadgeIconFileName = data.GetString("BadgeIconFileName");
  BuffIconFileName = data.GetString("BuffIconFileName");
  Color = data.GetString("Color");
  // The field SkillType hides the enum of that name here, so the template argument needs the
  // namespace.
  SkillType = Cells::Enum<torqlet::SkillType>(data, "SkillType");
  BaseTeamBuffValue = data.GetFloat("BaseTeamBuffValue");
  AdditionalTeamBuffValue = data.GetFloat("AdditionalTeamBuffValue");
  EnchantIncrementLevel = data.GetFloat("EnchantIncrementLevel");
  BaseEnchantPrice = data.GetInt("BaseEnchantPrice");
  IncrementEnchantPrice = data.GetInt("IncrementEnchantPrice");
  TeamCharacterIDs = Cells::Ints(data, "TeamCharacterIDs");
  Sound = data.GetString("Sound");
  isUpgrade = Cells::Flag(data, "isUpgrade");
}

// The flag from the row alone decides; neither prices nor buff values are looked at.
TeamTable::Rows TeamTable::GetUpgradeDatas() {
  return FindAll([](const TeamData& team) { return team.isUpgrade; });
}

}  // namespace torqlet
