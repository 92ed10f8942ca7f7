#pragma once

#include "data/SavedSlice.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "data/Types.h"
#include "engine/core/DateTime.h"
#include "framework/Config.h"
#include "framework/base/ZN_Singleton.h"

namespace torqlet {

class JSONObject;
struct CarData;

TQ_ENUM(RecordType, FusionCar, GainRareCar, WatchAD, UseQuickMerge, None);

/// One page of the collection book.
struct Collect : Nullable {
  int ID = 0;
  /// How many of these cars the player has ever had.
  std::int64_t Value = 0;
  bool IsGainReward = false;

  void Add(std::int64_t value);
  void OnReward() { IsGainReward = true; }
  JSONObject getSaveData() const;
};

/// Keeps the lifetime counters, the collection book, and the price of a new car, which rises with every purchase and
/// falls back once a day.
class RecordManager : public ZN_Singleton<RecordManager> {
 public:
  void LoadDatas();
  void LoadRecordDatas();
  void LoadCollectCarDatas();
  using Counters = std::vector<std::pair<RecordType, int>>;
  /// The saved slices as their loaders read them, changing nothing else (see SliceTrial).
  static Counters ReadSavedCounters(SavedGame& from);
  static std::vector<std::shared_ptr<Collect>> ReadSavedCollection(SavedGame& from);
  void LoadCarPurchasePrice();

  void Add(RecordType type, int v);
  int Get(RecordType type) const;

  /// In the order the cars were first gained.
  const std::vector<std::shared_ptr<Collect>>& CollectCars() const { return m_collectCars; }
  void CollectCar(int carID, std::int64_t value);
  std::shared_ptr<Collect> GetCollectCar(int carID) const;
  bool isCollectCar(int carID) const { return GetCollectCar(carID) != nullptr; }
  /// Repeats count.
  int GetCollectRareCarCount() const;
  /// Pays the diamonds for a collected car, once.
  bool OnRewardCollectCar(const std::shared_ptr<const CarData>& carData);
  /// A reward is waiting, among the normal or rare cars or among all.
  bool ValidRewardCollectCar(GarageType type) const;
  bool ValidRewardCollectCar() const;

  /// Already fallen back when the day has changed since the last purchase, also while the game runs over midnight.
  int CarPurchasePrice() const;
  void SetCarPurchasePrice(int price) { m_carPurchasePrice = price; }
  /// Raises the price after a purchase that the caller has paid.
  void PurchaseCar();
  void CheckCarPurchaseDate();

 private:
  int& Counter(RecordType type);

  /// In the order they were first counted, which is the order they are saved in.
  Counters m_dict;
  std::vector<std::shared_ptr<Collect>> m_collectCars;
  int m_carPurchasePrice = 0;
  PassedTime m_carPurchaseDateTime{Config::SAVE_CAR_PURCHASE_DATETIME_KEY};
};

}  // namespace torqlet
