/*
 * Computes a racer's four stats from its row and a row of the upgrade curve. Each stat has one
 * formula, passed as a member pointer to Current for the level held or to Next for the one above,
 * so both share the same arithmetic. The current results are cached in public fields, so code that
 * changes EnchantLevel has to call calculates() afterwards.
 */
#include "data/records/Character.h"

#include <algorithm>
#include <utility>

#include "data/SavedSlice.h"
#include "data/tables/ConfigTable.h"

namespace torqlet {

Character::Character(CharacterTable::RowPtr data, int enchantLevel) : Enchantable(enchantLevel), Data(std::move(data)) {
  calculates();
}

Character::Character(const JSONObject& dict) : Character(CharacterTable::GetData(RequireInt(dict, "ID")), 0) {
  // The delegated constructor computed the stats for level 0, hence the second calculates() once
  // the saved level is in.
  EnchantLevel = MendCount(dict, "EnchantLevel", isMended, ConfigTable::Get().MaxCharacterEnchant);
  calculates();
}

bool Character::IsMax() const {
  return EnchantLevel >= ConfigTable::Get().MaxCharacterEnchant;
}

std::int64_t Character::EnchantGoldPrice() const {
  const auto next = NextEnchantData();
  return next ? next->CharacterEnchantGoldPrice : kNoNextLevel;
}

std::int64_t Character::EnchantTeamBadgePrice() const {
  const auto next = NextEnchantData();
  return next ? next->CharacterEnchantTeamBadgePrice : kNoNextLevel;
}

void Character::OnEnchant() {
  // Where the curve ends, the level stays and no progress is reported.
  if (!NextEnchantData()) return;
  ++EnchantLevel;
  calculates();
  if (Data) ReportUpgrade(QuestType::UpgradeCharacter, AchievementType::UpgradeCharacter, Data->id);
}

void Character::calculates() {
  Speed = Current(&Character::SpeedAt);
  Cornering = Current(&Character::CorneringAt);
  Gear = Current(&Character::GearAt);
  Gold = Current(&Character::GoldAt);
}

JSONObject Character::getSaveData() const {
  return {{"ID", Data ? Data->id : KWEntity::kNoId}, {"EnchantLevel", EnchantLevel}};
}

float Character::SpeedAt(const EnchantData& level) const {
  // With a base of 10, a total of 4 and a rate of 0.5 this gives 10 + 4 * 0.5 = 12. Data is
  // dereferenced unchecked because Current and Next test it first.
  return Data->BaseSpeed + level.TotalCharacterIncreaseSpeed * Data->IncreaseSpeedRate;
}

float Character::CorneringAt(const EnchantData& level) const {
  return Data->BaseCornering + level.TotalCharacterIncreaseCornering * Data->IncreaseCorneringRate;
}

float Character::GearAt(const EnchantData& level) const {
  return Data->BaseGear + level.TotalCharacterIncreaseGear * Data->IncreaseGearRate;
}

float Character::GoldAt(const EnchantData& level) const {
  return level.TotalCharacterIncreaseGold * Data->IncreaseGoldRate + static_cast<float>(Data->BaseGold);
}

float Character::Current(Formula stat) const {
  if (!Data) return 0;
  const auto level = CurrentEnchantData();
  // A level that the curve lacks is computed from a default row, so the racer's base stats still
  // count.
  return level ? (this->*stat)(*level) : (this->*stat)(EnchantData{});
}

float Character::Next(Formula stat) const {
  const auto level = NextEnchantData();
  // Unlike the prices, this also stops at the configured maximum, even if the curve has further
  // rows.
  return Data && level && !IsMax() ? (this->*stat)(*level) : kNoNextLevel;
}

}  // namespace torqlet
