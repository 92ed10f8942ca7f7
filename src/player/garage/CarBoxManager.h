#pragma once

#include "data/SavedSlice.h"

#include <memory>
#include <vector>

#include "data/Types.h"
#include "engine/core/DateTime.h"
#include "framework/Config.h"
#include "framework/base/ZN_Singleton.h"

namespace torqlet {

class Car;
class CarBox;
class StorageData;
struct CarBoxData;

/// Owns the boxes that stand on the garage's normal page, drops new ones, and moves what waits in the overflow storage
/// into free slots. Boxes are placed only while the main screen is there to open them.
class CarBoxManager : public ZN_Singleton<CarBoxManager> {
 public:
  void LoadDatas();
  void LoadCarBoxData();
  /// The saved slice as the loader reads it, changing nothing else (see SliceTrial).
  static std::vector<std::shared_ptr<CarBox>> ReadSavedBoxes(SavedGame& from);
  void LoadDropCarBoxTime();
  void SaveCarBoxData() const;
  void SaveDropCarBoxTime() const;

  const std::vector<std::shared_ptr<CarBox>>& CarBoxs() const { return m_carBoxs; }
  /// When the last box dropped, pinned (PassedTime::Get).
  DateTime DropCarBoxTime() const { return m_dropCarBoxTime.Get(); }

  /// Places stored rewards, oldest first, until one does not fit. Only when none is left does a box drop, if one is
  /// due.
  void CheckDropCarbox();
  /// True when the box now stands in a slot (the first free one for -1). Otherwise it waits in the overflow storage.
  bool AddCarBox(const std::shared_ptr<const CarBoxData>& carBoxData, GarageType garageType, int slotIndex);
  /// Returns the car that now stands in the box's slot. A rare car goes to its own page or to the overflow storage
  /// instead, and the result is then none.
  std::shared_ptr<Car> OpenCarBox(std::shared_ptr<CarBox> box);

 private:
  bool PlaceStored(const StorageData& entry);
  void Place(const std::shared_ptr<CarBox>& box);
  void DropBoxIfDue();

  std::vector<std::shared_ptr<CarBox>> m_carBoxs;
  PassedTime m_dropCarBoxTime{Config::SAVE_DROP_CAR_BOX_TIME_KEY};
};

}  // namespace torqlet
