#pragma once

#include "data/SavedSlice.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/DateTime.h"
#include "framework/base/ZN_Singleton.h"

namespace torqlet {

struct ShopData;

/// The purchases of one shop entry in its current period.
struct ShopStorageData : Nullable {
  ShopStorageData(DateTime lastPurchase, int purchases) : time(lastPurchase), count(purchases) {}

  void Purchase();

  DateTime time;
  int count;
};

/// Counts purchases against each shop entry's limit: for good, per calendar day, or per week from Monday.
class ShopStorageManager : public ZN_Singleton<ShopStorageManager> {
 public:
  void LoadDatas();
  using Records = std::vector<std::pair<int, std::shared_ptr<ShopStorageData>>>;
  /// The saved slice as the loader reads it, changing nothing else (see SliceTrial).
  static Records ReadSaved(SavedGame& from);
  void SaveDatas() const;

  /// The entry may be bought now.
  bool Valid(const std::shared_ptr<const ShopData>& data) const;
  /// None for an entry never bought. The count is 0 once its period is over.
  std::shared_ptr<ShopStorageData> Get(const std::shared_ptr<const ShopData>& data);
  /// Counts a purchase, if the limit allows one.
  void Purchase(const std::shared_ptr<const ShopData>& data);

 private:
  std::shared_ptr<ShopStorageData> Find(int id) const;

  /// By shop id, in the order first bought.
  Records m_dict;
};

}  // namespace torqlet
