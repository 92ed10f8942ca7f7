/*
 * Keeps the places of one track and its two upgrades, gold and team badges. Both upgrades share
 * Price, NextValue and Enchant, which reach their fields and table columns through a Line of
 * member pointers, so the public methods only pick kGold or kTeamBadge. Raising an upgrade works
 * out the new value, stores it with the level, saves the tracks and then reports to quests and
 * achievements.
 */
#include "data/records/Track.h"

#include <cstdint>
#include <stdexcept>
#include <utility>

#include "data/Numbers.h"
#include "data/SavedSlice.h"
#include "data/tables/ConfigTable.h"
#include "framework/Config.h"
#include "player/garage/TrackManager.h"

namespace torqlet {

// The first two pointers select fields of the track, the next three columns of its row, and step a
// column of the curve. The last two say what Enchant reports.
struct Track::Line {
  int Track::*level;
  int Track::*value;
  int TrackData::*basePrice;
  int TrackData::*priceIncrement;
  float TrackData::*factor;
  int EnchantData::*step;
  QuestType quest;
  AchievementType achievement;
};

const Track::Line Track::kGold{
    .level = &Track::GoldLevel,
    .value = &Track::GoldValue,
    .basePrice = &TrackData::EnchantGoldBasePrice,
    .priceIncrement = &TrackData::EnchantGoldIncrementPrice,
    .factor = &TrackData::EnchantGoldLevel,
    .step = &EnchantData::TrackIncreaseGold,
    .quest = QuestType::TrackUpgradeGold,
    .achievement = AchievementType::TrackUpgradeGold,
};

const Track::Line Track::kTeamBadge{
    .level = &Track::TeamBadgeLevel,
    .value = &Track::TeamBadgeValue,
    .basePrice = &TrackData::EnchantBadgeBasePrice,
    .priceIncrement = &TrackData::EnchantBadgeIncrementPrice,
    .factor = &TrackData::EnchantTeamBadgeLevel,
    .step = &EnchantData::TrackIncreaseTeamBadge,
    .quest = QuestType::TrackUpgradeTeamBadge,
    .achievement = AchievementType::TrackUpgradeTeamBadge,
};

Track::Track(TrackTable::RowPtr data) : Data(std::move(data)) {
  if (!Data) return;
  FreeTrackSlotCount = Data->BaseSlotCount;
  GoldValue = Data->BaseGainGold;
  TeamBadgeValue = Data->BaseGainTeamBadge;
}

Track::Track(const JSONObject& dict) : Data(TrackTable::GetData(RequireInt(dict, "ID"))) {
  FreeTrackSlotCount = MendCount(dict, "FreeTrackSlotCount", isMended);
  PayTrackSlotCount = MendCount(dict, "PayTrackSlotCount", isMended);
  GoldLevel = MendCount(dict, "GoldLevel", isMended);
  // The pay of a lap follows from the levels, and a track without it is made again from its row.
  GoldValue = RequireCount(dict, "GoldValue");
  TeamBadgeLevel = MendCount(dict, "TeamBadgeLevel", isMended);
  TeamBadgeValue = RequireCount(dict, "TeamBadgeValue");
  // A count equal to its maximum is accepted; one above it throws instead of being cut down.
  if (FreeTrackSlotCount > Config::MAX_TRACK_FREE_SLOT || PayTrackSlotCount > Config::MAX_TRACK_PAY_SLOT) {
    throw std::invalid_argument("more places on the track than it can have");
  }
}

int Track::TotalTrackSlotCount() const {
  // Adding in 64 bits keeps two large counts from overflowing before the sum is brought into the
  // range of int.
  return SaturatedInt(std::int64_t{FreeTrackSlotCount} + PayTrackSlotCount);
}

bool Track::ValidBuyTrackSlot(bool isFree) const {
  return isFree ? FreeTrackSlotCount < Config::MAX_TRACK_FREE_SLOT : PayTrackSlotCount < Config::MAX_TRACK_PAY_SLOT;
}

bool Track::AddTrackSlot(bool isFree) {
  if (!ValidBuyTrackSlot(isFree)) return false;
  ++(isFree ? FreeTrackSlotCount : PayTrackSlotCount);
  // Only a bought place is reported, and only with a row, whose id the report needs.
  if (!isFree && Data) ReportUpgrade(QuestType::TrackUpgradeSlot, AchievementType::TrackUpgradeSlot, Data->id);
  return true;
}

bool Track::IsMaxEnchantGold() const {
  return GoldLevel >= ConfigTable::Get().MaxTrackGoldEnchant;
}

bool Track::IsMaxEnchantTeamBadge() const {
  return TeamBadgeLevel >= ConfigTable::Get().MaxTrackTeamBadgeEnchant;
}

int Track::GetEnchantGoldPrice() const {
  return Price(kGold);
}

int Track::GetEnchantTeamBadgePrice() const {
  return Price(kTeamBadge);
}

float Track::GetNextEnchantGoldValue() const {
  // The cap is tested apart from NextValue, which knows only where the curve ends.
  return static_cast<float>(IsMaxEnchantGold() ? kNoNextLevel : NextValue(kGold).value_or(kNoNextLevel));
}

float Track::GetNextEnchantTeamBadgeValue() const {
  return static_cast<float>(IsMaxEnchantTeamBadge() ? kNoNextLevel : NextValue(kTeamBadge).value_or(kNoNextLevel));
}

bool Track::EnchantGold() {
  return Enchant(kGold);
}

bool Track::EnchantTeamBadge() {
  return Enchant(kTeamBadge);
}

JSONObject Track::getSaveData() const {
  JSONObject dict;
  if (Data) dict.Set("ID", Data->id);
  dict.Set("FreeTrackSlotCount", FreeTrackSlotCount).Set("PayTrackSlotCount", PayTrackSlotCount);
  dict.Set("GoldLevel", GoldLevel).Set("GoldValue", GoldValue);
  dict.Set("TeamBadgeLevel", TeamBadgeLevel).Set("TeamBadgeValue", TeamBadgeValue);
  return dict;
}

int Track::Price(const Line& line) const {
  if (!Data) return kNoNextLevel;
  const std::int64_t level = this->*line.level;
  // The price grows evenly with the current level: a base of 100 and an increment of 50 give 100
  // at level 0 and 250 at level 3. The 64-bit level keeps the product from overflowing.
  return SaturatedInt((*Data).*line.basePrice + (*Data).*line.priceIncrement * level);
}

std::optional<int> Track::NextValue(const Line& line) const {
  const auto next = EnchantDataAfter(this->*line.level);
  if (!Data || !next) return std::nullopt;
  // The step is rounded down before it is added: a factor of 1.5 and an increase of 5 give 7, so a
  // value of 20 becomes 27.
  const std::int64_t step = FloorToInt((*Data).*line.factor * static_cast<float>((*next).*line.step));
  return SaturatedInt(this->*line.value + step);
}

bool Track::Enchant(const Line& line) {
  // This must come before the level rises, because NextValue looks up the curve by the current
  // level. A value also proves that Data is set, which the report below relies on.
  const std::optional<int> value = NextValue(line);
  if (!value) return false;
  ++(this->*line.level);
  this->*line.value = *value;
  TrackManager::Instance().SaveTrackData();
  ReportUpgrade(line.quest, line.achievement, Data->id);
  return true;
}

}  // namespace torqlet
