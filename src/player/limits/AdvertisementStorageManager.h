#pragma once

#include "framework/base/ZN_Singleton.h"
#include "player/limits/CoolDownStore.h"

namespace torqlet {

/// When each advert placement may be offered again.
class AdvertisementStorageManager : public ZN_Singleton<AdvertisementStorageManager>, public CoolDownStore {
 public:
  AdvertisementStorageManager();

  /// Starts the placement's cool-down and counts the video as watched.
  void WatchAd(int id, int addSec);

 protected:
  /// That of the quick merge, or of the shop row that offers the video.
  std::optional<int> Length(int id) const override;
};

}  // namespace torqlet
