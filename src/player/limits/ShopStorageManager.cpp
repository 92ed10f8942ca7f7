/*
 * Counts purchases per shop entry and tells whether one more fits the limit of the current day or
 * week. No timer resets the counts: each check compares the last purchase's time with the current
 * period. Purchase asks Valid first, then relies on Get to zero an expired count before it adds
 * one.
 */
#include "player/limits/ShopStorageManager.h"

#include <stdexcept>

#include "data/Numbers.h"
#include "data/SavedSlice.h"
#include "data/tables/ShopTable.h"
#include "framework/Config.h"

namespace torqlet {
namespace {

DateTime StartOfWeek() {
  constexpr int kWeekDays = 7;
  const DateTime today = DateTime::Today();
  // With Sunday as 0, the shift makes Monday 0 and Sunday 6. A Wednesday gives (3 + 6) % 7 = 2, so
  // the week began two days earlier.
  const int daysSinceMonday = (static_cast<int>(today.DayOfWeek()) + kWeekDays - 1) % kWeekDays;
  return today.AddDays(-daysSinceMonday);
}

/// Moves a purchase that the clock, set back, has put in the future to now; its owner saves it.
bool IsPeriodOver(const ShopData& row, ShopStorageData& record) {
  PinToNow(record.time);
  switch (row.PurchaseLimitType) {
    case PurchaseLimitType::Day:
      return record.time.Date() != DateTime::Today();
    case PurchaseLimitType::Week:
      return record.time < StartOfWeek();
    default:
      return false;
  }
}

}  // namespace

void ShopStorageData::Purchase() {
  time = DateTime::Now();
  count = SaturatedSum(count, 1);
}

ShopStorageManager::Records ShopStorageManager::ReadSaved(SavedGame& from) {
  Records records;
  from.List(Config::SAVE_SHOP_STORAGE_KEY, [&](const JSONObject& entry) {
    const int id = RequireInt(entry, "ID");
    // Find stops at the first match, so a second record for the same id would never be counted.
    if (std::ranges::find(records, id, &Records::value_type::first) != records.end()) {
      throw std::invalid_argument("repeated shop entry");
    }
    // An unreadable time becomes the earliest one, which puts a daily or weekly entry's period in
    // the past.
    const DateTime time = PinnedToNow(DateTime::Parse(entry.GetString("Time")).value_or(DateTime::MinValue()));
    bool isMended = false;
    records.emplace_back(id, std::make_shared<ShopStorageData>(time, MendCount(entry, "Count", isMended)));
    if (isMended) from.KeepMended(Config::SAVE_SHOP_STORAGE_KEY, "a mended count");
  });
  return records;
}

void ShopStorageManager::LoadDatas() {
  m_dict = ReadSaved(SavedGame::Store());
}

void ShopStorageManager::SaveDatas() const {
  JsonList saved;
  for (const auto& [id, record] : m_dict) {
    saved.emplace_back(JSONObject{{"ID", id}, {"Time", record->time}, {"Count", record->count}});
  }
  SaveJson(Config::SAVE_SHOP_STORAGE_KEY, saved);
}

std::shared_ptr<ShopStorageData> ShopStorageManager::Find(int id) const {
  for (const auto& [recordID, record] : m_dict) {
    if (recordID == id) return record;
  }
  return nullptr;
}

bool ShopStorageManager::Valid(const std::shared_ptr<const ShopData>& data) const {
  if (!data) return false;
  const auto record = Find(data->id);
  // The period is checked before the count, since an expired count is not reset here and may still
  // stand at the limit.
  return !record || data->PurchaseLimitType == PurchaseLimitType::None || IsPeriodOver(*data, *record) ||
         record->count < data->PurchaseLimitValue;
}

std::shared_ptr<ShopStorageData> ShopStorageManager::Get(const std::shared_ptr<const ShopData>& data) {
  auto record = data ? Find(data->id) : nullptr;
  if (record && IsPeriodOver(*data, *record)) record->count = 0;
  return record;
}

void ShopStorageManager::Purchase(const std::shared_ptr<const ShopData>& data) {
  if (Valid(data)) {
    if (const auto record = Get(data)) {
      record->Purchase();
    } else {
      m_dict.emplace_back(data->id, std::make_shared<ShopStorageData>(DateTime::Now(), 1));
    }
  }
  // Runs after a refused purchase too, which also stores a time that the check has moved to now.
  SaveDatas();
}

}  // namespace torqlet
