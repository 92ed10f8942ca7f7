#pragma once

#include "data/SavedSlice.h"

#include <array>
#include <memory>
#include <vector>

#include "data/Types.h"
#include "framework/base/ZN_Singleton.h"

namespace torqlet {

class StorageData;

/// Keeps the queue of won cars and boxes that found no free slot, and the keys of the cars on the track, so that the
/// same cars race again when the main scene returns. Both are saved whenever they change.
class StorageManager : public ZN_Singleton<StorageManager> {
  static constexpr int kNoCar = -1;
  static constexpr int kPlayCarEntries = 15;
  using PlayCars = std::array<int, kPlayCarEntries>;

 public:
  StorageManager() { m_playCarKeys.fill(kNoCar); }

  void LoadStorageDatas();
  /// The saved slices as their loaders read them, changing nothing else (see SliceTrial).
  static std::vector<std::shared_ptr<StorageData>> ReadSavedStorage(SavedGame& from);
  static PlayCars ReadSavedPlayCars(SavedGame& from);
  void SaveStorageDatas() const;
  const std::vector<std::shared_ptr<StorageData>>& StorageDatas() const { return m_storageDatas; }
  int GetStorageCount() const { return static_cast<int>(m_storageDatas.size()); }
  /// Whether a car or box of that row waits here.
  bool Holds(RewardType type, int id) const;
  /// An entry that holds nothing is ignored, as it would block the queue for good.
  void EnqueueStorageData(std::shared_ptr<StorageData> data);
  /// The oldest entry, which stays queued until it is removed.
  std::shared_ptr<StorageData> DequeueStorageData() const;
  void RemoveStorageData(const std::shared_ptr<StorageData>& data);

  void LoadPlayCarData();
  void SavePlayCarData() const;
  std::vector<int> PlayCarKeys() const;
  void AddPlayCar(int key);
  void RemovePlayCar(int key);
  void RemovePlayCar(const std::vector<int>& keys);

 private:
  void ReplaceFirstPlayCar(int from, int to);

  std::vector<std::shared_ptr<StorageData>> m_storageDatas;
  PlayCars m_playCarKeys;
};

}  // namespace torqlet
