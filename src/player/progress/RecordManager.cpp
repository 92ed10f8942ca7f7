/*
 * Keeps the event counters, the book of collected cars and the rising price of the next car, each
 * saved under its own key. LoadDatas must run before any change: Add writes all counters and
 * CollectCar the whole book, so what was not loaded would be overwritten. CollectCar fills the
 * book, OnRewardCollectCar pays for an entry once, and the ValidRewardCollectCar methods tell
 * whether one is still unclaimed.
 */
#include "player/progress/RecordManager.h"

#include <algorithm>
#include <stdexcept>

#include "data/Numbers.h"
#include "data/SavedSlice.h"
#include "data/records/Wealth.h"
#include "data/tables/CarTable.h"
#include "data/tables/ConfigTable.h"
#include "engine/core/Preferences.h"
#include "framework/Config.h"
#include "player/wiring/BadgeManager.h"

namespace torqlet {
namespace {

GarageType KindOf(const Collect& entry) {
  // The id alone decides: the one equal to HIGH_NORMAL_CAR_ID is still normal, the next is rare.
  return entry.ID > Config::HIGH_NORMAL_CAR_ID ? GarageType::Rare : GarageType::Normal;
}

}  // namespace

void Collect::Add(std::int64_t value) {
  Value = SaturatedSum(Value, value);
}

JSONObject Collect::getSaveData() const {
  // The flag is written as 1 or 0, the range that ReadSavedCollection accepts when it reads it
  // back.
  return {{"ID", ID}, {"Value", Value}, {"OnReward", IsGainReward ? 1 : 0}};
}

void RecordManager::LoadDatas() {
  LoadRecordDatas();
  LoadCollectCarDatas();
  LoadCarPurchasePrice();
}

RecordManager::Counters RecordManager::ReadSavedCounters(SavedGame& from) {
  Counters counters;
  from.Object(Config::SAVE_RECORD_KEY, [&](const JSONObject& saved, const std::string& name) {
    bool isMended = false;
    const int count = MendCount(saved, name, isMended);
    if (isMended) from.KeepMended(Config::SAVE_RECORD_KEY, "a mended count");
    // Counters are saved under their enum names, and value() throws for a name that is no
    // RecordType.
    counters.emplace_back(EnumFromName<RecordType>(name).value(), count);
  });
  return counters;
}

std::vector<std::shared_ptr<Collect>> RecordManager::ReadSavedCollection(SavedGame& from) {
  std::vector<std::shared_ptr<Collect>> book;
  from.List(Config::SAVE_RECORD_CAR_COLLECT_KEY, [&](const JSONObject& saved) {
    auto entry = std::make_shared<Collect>();
    bool isMended = false;
    entry->ID = RequireInt(saved, "ID");
    // Only the ID is required. An entry without an amount or a flag keeps the defaults of Collect.
    if (saved.Has("Value")) entry->Value = MendAmount(saved, "Value", isMended);
    if (saved.Has("OnReward")) entry->IsGainReward = MendInt(saved, "OnReward", isMended, 0, 1) == 1;
    // GetCollectCar finds only the first entry of an id, so a second could never be claimed and
    // would keep ValidRewardCollectCar true.
    if (std::ranges::find(book, entry->ID, &Collect::ID) != book.end()) throw std::invalid_argument("repeated car");
    if (isMended) from.KeepMended(Config::SAVE_RECORD_CAR_COLLECT_KEY, "a mended entry");
    book.push_back(std::move(entry));
  });
  return book;
}

void RecordManager::LoadRecordDatas() {
  m_dict.clear();
  for (const auto& [type, count] : ReadSavedCounters(SavedGame::Store())) Counter(type) = count;
}

void RecordManager::LoadCollectCarDatas() {
  m_collectCars = ReadSavedCollection(SavedGame::Store());
}

void RecordManager::LoadCarPurchasePrice() {
  const int basePrice = ConfigTable::Get().BaseCarPurchasePrice;
  // Without a saved price this is the base price, and a saved one below it is raised to it.
  m_carPurchasePrice = std::max(basePrice, LoadSavedCount(Config::SAVE_CAR_PURCHASE_PRICE_KEY, basePrice));
  m_carPurchaseDateTime.Load();
  // Comes after the price and the date are loaded, as it works on both.
  CheckCarPurchaseDate();
}

// Adds the counter at 0 when it is new. Use the reference before asking for another type, as
// adding a pair may move the others.
int& RecordManager::Counter(RecordType type) {
  for (auto& [counted, count] : m_dict) {
    if (counted == type) return count;
  }
  return m_dict.emplace_back(type, 0).second;
}

void RecordManager::Add(RecordType type, int v) {
  int& counter = Counter(type);
  counter = SaturatedSum(counter, v);

  JSONObject saved;
  for (const auto& [counted, count] : m_dict) saved.Set(EnumName(counted), count);
  SaveJson(Config::SAVE_RECORD_KEY, saved);
}

// Unlike Counter, this adds nothing for a type not yet counted, so reading leaves the save as it
// was.
int RecordManager::Get(RecordType type) const {
  const auto found = std::ranges::find(m_dict, type, &std::pair<RecordType, int>::first);
  return found == m_dict.end() ? 0 : found->second;
}

void RecordManager::CollectCar(int carID, std::int64_t value) {
  auto entry = GetCollectCar(carID);
  if (!entry) {
    // The book and `entry` share one Collect, so setting the ID and adding the value below change
    // the book's own record.
    entry = m_collectCars.emplace_back(std::make_shared<Collect>());
    entry->ID = carID;
  }
  entry->Add(value);
  BadgeManager::RefreshBadges();
  SaveList(Config::SAVE_RECORD_CAR_COLLECT_KEY, m_collectCars);
}

std::shared_ptr<Collect> RecordManager::GetCollectCar(int carID) const {
  const auto found = std::ranges::find(m_collectCars, carID, &Collect::ID);
  return found == m_collectCars.end() ? nullptr : *found;
}

int RecordManager::GetCollectRareCarCount() const {
  std::int64_t count = 0;
  for (const auto& entry : m_collectCars) {
    // Adds up the amounts, not the entries: two rare cars with values 3 and 2 count as 5. The sum
    // is kept in 64 bits and cut to an int at the end.
    if (KindOf(*entry) == GarageType::Rare) count = SaturatedSum(count, entry->Value);
  }
  return SaturatedInt(count);
}

bool RecordManager::OnRewardCollectCar(const std::shared_ptr<const CarData>& carData) {
  const auto entry = carData ? GetCollectCar(carData->id) : nullptr;
  // A car that was never collected, or whose reward was taken before, pays nothing.
  if (!entry || entry->IsGainReward) return false;
  entry->OnReward();
  Wealth::Instance().AddDiamond(carData->CollectRewardDia);
  SaveList(Config::SAVE_RECORD_CAR_COLLECT_KEY, m_collectCars);
  BadgeManager::RefreshBadges();
  return true;
}

bool RecordManager::ValidRewardCollectCar(GarageType type) const {
  return std::ranges::any_of(m_collectCars,
                             [type](const auto& entry) { return !entry->IsGainReward && KindOf(*entry) == type; });
}

bool RecordManager::ValidRewardCollectCar() const {
  // all_of is true for an empty book, so with no cars there is nothing to claim.
  return !std::ranges::all_of(m_collectCars, &Collect::IsGainReward);
}

void RecordManager::PurchaseCar() {
  // Yesterday's price must drop before the increment is worked out from it. With a price of 900, a
  // reset price of 500 and an increment of 50, the first purchase of the day leaves 550.
  CheckCarPurchaseDate();
  m_carPurchasePrice = SaturatedSum(m_carPurchasePrice, ConfigTable::GetPurchaseCarIncrementPrice(m_carPurchasePrice));
  Preferences::Instance().SetInt(Config::SAVE_CAR_PURCHASE_PRICE_KEY, m_carPurchasePrice);
  m_carPurchaseDateTime.SetNow();
}

int RecordManager::CarPurchasePrice() const {
  // The raised price holds through the day of the last purchase, and also when that date lies
  // ahead of today.
  if (m_carPurchaseDateTime.Get().Date() >= DateTime::Today()) return m_carPurchasePrice;
  // The lower of the two, so a new day never makes a car dearer: 900 falls to a reset price of
  // 500, but 300 stays.
  return std::min(m_carPurchasePrice, ConfigTable::Get().ResetCarPurchasePrice);
}

void RecordManager::CheckCarPurchaseDate() {
  // Keeps the drop in memory only. The save still has the old price until the next purchase, and a
  // load works the drop out again from the date.
  m_carPurchasePrice = CarPurchasePrice();
}

}  // namespace torqlet
