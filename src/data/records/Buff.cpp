/*
 * Keeps an upgrade's level, price and value in step. The value is worked out from the row and the
 * level whenever the level changes, and the garage reads it from there. OnEnchant is the path of a
 * purchase: it raises the level, then saves, reports and refreshes the screen; taking the price is
 * left to the caller.
 */
#include "data/records/Buff.h"

#include <cstdint>
#include <utility>

#include "data/SavedSlice.h"
#include "engine/core/Format.h"
#include "engine/scene/Stage.h"
#include "player/garage/BuffManager.h"
#include "player/util/Arithmetic.h"
#include "player/wiring/MainScreen.h"

namespace torqlet {

Buff::Buff(BuffTable::RowPtr data, int enchantLevel) : Enchantable(enchantLevel), Data(std::move(data)) {
  calculateValue();
}

// The level is read only after the delegated constructor has set up isMended, so the value has to
// be calculated a second time.
Buff::Buff(const JSONObject& dict) : Buff(dict.Has("ID") ? BuffTable::GetData(RequireInt(dict, "ID")) : nullptr, 0) {
  EnchantLevel = MendCount(dict, "EnchantLevel", isMended);
  calculateValue();
}

int Buff::GetEnchantPrice() const {
  if (!Data || isMax()) return kNoNextLevel;
  // An increment of 0 still counts as linear; only a negative one sends the price to the next
  // level's enchant row.
  if (Data->IncrementEnchantPrice >= 0) return LinearPrice(Data->BaseEnchantPrice, Data->IncrementEnchantPrice);

  const auto next = NextEnchantData();
  if (!next) return kNoNextLevel;
  if (Data->enchantData == BuffData::EnchantData::PartsBuffEnchantDiaPrice) {
    return RoundedPrice(next->PartsBuffEnchantDiaPrice);
  }
  return RoundedPrice(std::int64_t{Data->BaseEnchantPrice} * next->OtherBuffEnchantPrice);
}

bool Buff::OnEnchant() {
  if (!Data || !NextEnchantData() || isMax()) return false;
  ++EnchantLevel;
  // Must come before the save, as the saved form includes the value.
  calculateValue();
  BuffManager::Instance().SaveBuffDatas();
  ReportUpgrade(QuestType::UpgradeOther, AchievementType::UpgradeOther, Data->id);
  if (Data->SkillType == SkillType::AutoFusion) Broadcast("OnChangeAutoMergeBuff");
  MainScreen::Instance().UpdateTrackGoldPerSec();
  return true;
}

void Buff::calculateValue() {
  Value = 0;
  if (!Data) return;
  const float total = Data->SkillType == SkillType::Battery
                          ? CurrentTotal(&EnchantData::TotalBatteryBuffEnchantIncrease)
                          : CurrentTotal(&EnchantData::TotalOtherBuffEnchantIncrease);
  // A total of 3 with an EnchantIncrementLevel of 2 gives 6, which the row's operator combines
  // with BaseValue.
  Value = TQUtil::Operator(Data->Operator, Data->BaseValue, total * Data->EnchantIncrementLevel);
}

JSONObject Buff::getSaveData() const {
  JSONObject dict;
  if (Data) dict.Set("ID", Data->id);
  // "Rate" is written only; the constructor calculates the value anew.
  return dict.Set("EnchantLevel", EnchantLevel).Set("Rate", FormatValue(Value));
}

}  // namespace torqlet
