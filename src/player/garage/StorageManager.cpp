/*
 * Keeps two saved lists: a queue of rewards waiting for a slot, and a fixed array of car keys
 * where -1 marks a free entry. New rewards join at the back and DequeueStorageData only looks at
 * the front, so the caller places that entry and then removes it, as CarBoxManager does. Each
 * change saves the whole list, so loading must come before the first change.
 */
#include "player/garage/StorageManager.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "data/SavedSlice.h"
#include "data/records/Car.h"
#include "data/records/CarBox.h"
#include "data/records/StorageData.h"
#include "engine/core/Preferences.h"
#include "framework/Config.h"
#include "player/util/UniqueKey.h"
#include "player/wiring/MainScreen.h"

namespace torqlet {
namespace {

bool HoldsAnything(const StorageData& entry) {
  // An entry with a car is judged by the car alone, the same choice that
  // CarBoxManager::PlaceStored makes.
  return entry.car ? entry.car->Data != nullptr : entry.carBox && entry.carBox->Data;
}

}  // namespace

std::vector<std::shared_ptr<StorageData>> StorageManager::ReadSavedStorage(SavedGame& from) {
  std::vector<std::shared_ptr<StorageData>> entries;
  from.List(Config::SAVE_STORAGE_KEY, [&](const JSONObject& saved) {
    auto entry = std::make_shared<StorageData>(saved);
    if (!HoldsAnything(*entry)) throw std::invalid_argument("the entry holds nothing");
    if (entry->car && entry->car->isMended) from.KeepMended(Config::SAVE_STORAGE_KEY, "a grade out of range");
    entries.push_back(std::move(entry));
  });
  return entries;
}

void StorageManager::LoadStorageDatas() {
  m_storageDatas = ReadSavedStorage(SavedGame::Store());
  for (const auto& entry : m_storageDatas) {
    // A stored car keeps its key while it waits, so the key is reserved here as well, and not only
    // for the cars in the garage.
    if (entry->car) TQUtil::ReserveUniqueKey(entry->car->UniqueKey);
  }
}

void StorageManager::SaveStorageDatas() const {
  SaveList(Config::SAVE_STORAGE_KEY, m_storageDatas);
}

void StorageManager::EnqueueStorageData(std::shared_ptr<StorageData> data) {
  if (!data || !HoldsAnything(*data)) return;
  m_storageDatas.push_back(std::move(data));
  SaveStorageDatas();
  MainScreen::Instance().RefreshSavedReward();
}

std::shared_ptr<StorageData> StorageManager::DequeueStorageData() const {
  return m_storageDatas.empty() ? nullptr : m_storageDatas.front();
}

void StorageManager::RemoveStorageData(const std::shared_ptr<StorageData>& data) {
  // Found by identity and not taken from the front, so a repeated call removes nothing else.
  const auto found = std::ranges::find(m_storageDatas, data);
  if (found == m_storageDatas.end()) return;
  m_storageDatas.erase(found);
  SaveStorageDatas();
  MainScreen::Instance().RefreshSavedReward();
}

StorageManager::PlayCars StorageManager::ReadSavedPlayCars(SavedGame& from) {
  PlayCars playCars;
  // Filled first, so that entries which are skipped below stay free.
  playCars.fill(kNoCar);
  const JsonValue saved = JSONObject::Deserialize(from.Text(Config::SAVE_PLAY_CARS_KEY));
  const JsonList keys = saved.Items();
  bool isReadable = saved.As<JsonList>() != nullptr;
  for (std::size_t i = 0; i < std::min(keys.size(), playCars.size()); ++i) {
    // A key names a car, and is never guessed.
    const auto* key = keys[i].As<std::int64_t>();
    isReadable &= key != nullptr && *key <= std::numeric_limits<int>::max();
    // The range is checked before the cast to int. A saved 12, -1, 12, "x" gives 12 and then free
    // entries: the second 12 is dropped quietly, -1 is a normal free entry, and "x" marks the list
    // as damaged. Entries beyond the array's size are ignored.
    if (key && *key > kNoCar && *key <= std::numeric_limits<int>::max() && std::ranges::count(playCars, *key) == 0)
      playCars[i] = static_cast<int>(*key);
  }
  if (!isReadable) from.KeepDamaged(Config::SAVE_PLAY_CARS_KEY, "not a list of keys");
  return playCars;
}

void StorageManager::LoadPlayCarData() {
  m_playCarKeys = ReadSavedPlayCars(SavedGame::Store());
}

void StorageManager::SavePlayCarData() const {
  const JsonList keys(m_playCarKeys.begin(), m_playCarKeys.end());
  SaveJson(Config::SAVE_PLAY_CARS_KEY, keys);
}

std::vector<int> StorageManager::PlayCarKeys() const {
  std::vector<int> keys;
  // Leaves out the free entries, so the result may be shorter than the array.
  std::ranges::copy_if(m_playCarKeys, std::back_inserter(keys), [](int key) { return key >= 0; });
  return keys;
}

void StorageManager::AddPlayCar(int key) {
  // Clearing the key first keeps it from being listed twice. Adding 7 to -1, 7, 4 gives -1, -1, 4
  // and then 7, -1, 4. With no free entry left the key is not recorded.
  ReplaceFirstPlayCar(key, kNoCar);
  ReplaceFirstPlayCar(kNoCar, key);
  SavePlayCarData();
}

void StorageManager::RemovePlayCar(int key) {
  ReplaceFirstPlayCar(key, kNoCar);
  SavePlayCarData();
}

void StorageManager::RemovePlayCar(const std::vector<int>& keys) {
  // Clears all the keys and then saves once.
  for (const int key : keys) ReplaceFirstPlayCar(key, kNoCar);
  SavePlayCarData();
}

void StorageManager::ReplaceFirstPlayCar(int from, int to) {
  // Replacing the first match is enough for a car's key, which is listed at most once.
  if (const auto entry = std::ranges::find(m_playCarKeys, from); entry != m_playCarKeys.end()) *entry = to;
}

bool StorageManager::Holds(RewardType type, int id) const {
  return std::ranges::any_of(m_storageDatas, [&](const std::shared_ptr<StorageData>& entry) {
    // The type picks the record to compare, since a car and a box may have the same id. Other
    // reward types are never held.
    if (type == RewardType::Car) return entry->car && entry->car->Data && entry->car->Data->id == id;
    return type == RewardType::CarBox && entry->carBox && entry->carBox->Data && entry->carBox->Data->id == id;
  });
}

}  // namespace torqlet
