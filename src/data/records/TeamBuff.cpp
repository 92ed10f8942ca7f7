/*
 * Derives a team's buff value from its row and upgrade level, and from that the skill that a
 * sufficient number of cars turns on. The skill's rate is computed from Value when the skill is
 * made, so the order is level first, then calculateValue(), then SetSkillData().
 */
#include "data/records/TeamBuff.h"

#include <utility>

#include "data/SavedSlice.h"
#include "engine/core/Log.h"
#include "framework/Config.h"
#include "framework/lang/LangPack.h"

namespace torqlet {

TeamBuff::TeamBuff(TeamTable::RowPtr data, int enchant) : Enchantable(enchant), TeamData(std::move(data)) {
  if (TeamData) ID = TeamData->id;
  calculateValue();
}

TeamBuff::TeamBuff(const JSONObject& dict)
    : Enchantable(0), ID(RequireInt(dict, "ID")), TeamData(TeamTable::GetData(ID)) {
  EnchantLevel = MendCount(dict, "EnchantLevel", isMended);
  calculateValue();
  if (dict.Has("CarCount")) SetSkillData(MendInt(dict, "CarCount", isMended));
}

bool TeamBuff::IsMax() const {
  return EnchantLevel >= Config::MAX_TEAM_BUFF_ENCHANT;
}

void TeamBuff::SetSkillData(int cnt) {
  // The count is kept even when it is too low for a skill, because getSaveData can write it.
  m_count = cnt;
  Skill = nullptr;
  if (cnt < Config::TEAMBUFF_ACTIVE_CAR_COUNT || !TeamData) return;
  // The cars up to the threshold add nothing extra. With a Value of 0.1, an addition of 0.02 and
  // two cars beyond it, the rate is 0.1 + 0.02 * 2 = 0.14.
  const auto furtherCars = static_cast<float>(cnt - Config::TEAMBUFF_ACTIVE_CAR_COUNT);
  Skill = std::make_shared<torqlet::Skill>(TeamData->SkillType, Value + TeamData->AdditionalTeamBuffValue * furtherCars,
                                           0.f, 1);
}

int TeamBuff::GetEnchantPrice() const {
  if (!TeamData || IsMax()) return kNoNextLevel;
  // A base of 100 and an increment of 50 cost 100 + 50 * 3 = 250 at level 3.
  return LinearPrice(TeamData->BaseEnchantPrice, TeamData->IncrementEnchantPrice);
}

float TeamBuff::GetEnchantNextValue() const {
  if (!CanRise()) return kNoNextLevel;
  // Adds the next row's single step to Value, while calculateValue() starts from the base and uses
  // the curve's running total.
  return Value + NextEnchantData()->TeamBuffEnchantIncrease * TeamData->EnchantIncrementLevel;
}

bool TeamBuff::OnEnchant() {
  if (!CanRise()) return false;
  ++EnchantLevel;
  // This updates Value but not an existing Skill, which keeps its rate until SetSkillData() runs
  // again.
  calculateValue();
  ReportUpgrade(QuestType::UpgradeTeam, AchievementType::UpgradeTeam, ID);
  Log::Debug("The buff of team {} is now at level {}: {}", ID, EnchantLevel, Value);
  return true;
}

void TeamBuff::calculateValue() {
  const float increase = CurrentTotal(&EnchantData::TotalTeamBuffEnchantIncrease);
  Value = TeamData ? TeamData->BaseTeamBuffValue + increase * TeamData->EnchantIncrementLevel : 0;
}

std::string TeamBuff::GetDesc() const {
  return TeamData ? LangPack::Get(Format("{0}_desc", TeamData->SkillType)) : "";
}

std::string TeamBuff::GetSubDesc() const {
  // The fraction is shown as a percentage, so 0.02 appears as 2.
  return TeamData ? LangPack::Format("TeamBuffAdditionalDesc", TeamData->AdditionalTeamBuffValue * 100) : "";
}

JSONObject TeamBuff::getSaveData(bool isCount) const {
  JSONObject dict{{"ID", ID}, {"EnchantLevel", EnchantLevel}};
  if (isCount) dict.Set("CarCount", m_count);
  return dict;
}

}  // namespace torqlet
