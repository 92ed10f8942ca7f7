/*
 * Gives the shared cool-down store its save key and the lengths of advert cool-downs, and counts
 * each watched video in the player's records.
 */
#include "player/limits/AdvertisementStorageManager.h"

#include <algorithm>
#include <optional>

#include "data/tables/ConfigTable.h"
#include "data/tables/ShopTable.h"
#include "framework/Config.h"
#include "player/progress/RecordManager.h"

namespace torqlet {

AdvertisementStorageManager::AdvertisementStorageManager() : CoolDownStore(Config::SAVE_ADVERTISEMENT_STORAGE_KEY) {}

void AdvertisementStorageManager::WatchAd(int id, int addSec) {
  Start(id, addSec);
  RecordManager::Instance().Add(RecordType::WatchAD, 1);
}

std::optional<int> AdvertisementStorageManager::Length(int id) const {
  if (id == Config::AD_STORAGE_QUICK_MERGE_ID) return ConfigTable::Get().QuickMergeAdDelayTimeSec;
  // Stays empty when no shop row matches, and the store then leaves the end as it is. Rows may
  // share an advert id: with intervals of 60 and 300 the result is 300.
  std::optional<int> longest;
  for (const auto& row : ShopTable::Datas()) {
    if (row->priceType == PriceType::AD && row->AdId == id) longest = std::max(longest.value_or(0), row->AdIntervalSec);
  }
  return longest;
}

}  // namespace torqlet
