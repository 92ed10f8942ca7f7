#include "player/limits/AdvertisementStorageManager.h"

#include "framework/Config.h"
#include "player/progress/RecordManager.h"

namespace torqlet {

AdvertisementStorageManager::AdvertisementStorageManager() : CoolDownStore(Config::SAVE_ADVERTISEMENT_STORAGE_KEY) {}

void AdvertisementStorageManager::WatchAd(int id, int addSec) {
  Start(id, addSec);
  RecordManager::Instance().Add(RecordType::WatchAD, 1);
}

}  // namespace torqlet
