#pragma once

#include <string>
#include <string_view>

#include "framework/base/ZN_Singleton.h"
#include "player/limits/CoolDownStore.h"

namespace torqlet {

/// The cool-downs that outlive a restore from the cloud, that of the restore itself among them.
class DestoryTimeStorageManager : public ZN_Singleton<DestoryTimeStorageManager>, public CoolDownStore {
 public:
  DestoryTimeStorageManager();

  /// Starts the cool-down.
  void WatchAd(int id, int addSec) { Start(id, addSec); }

  /// The saved text as it stands, for carrying across a wipe.
  std::string GetSaveDatas() const;
  void SetSaveDatas(std::string_view s);

 protected:
  std::optional<int> Length(int id) const override;
};

}  // namespace torqlet
