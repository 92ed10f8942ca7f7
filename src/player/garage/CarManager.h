#pragma once

#include "data/SavedSlice.h"

#include <memory>
#include <optional>
#include <vector>

#include "data/Types.h"
#include "framework/base/ZN_Singleton.h"

namespace torqlet {

class Car;
struct CarData;

/// Owns the player's cars, waiting or racing, and the rules of merging. Every car stands in a slot of its own page:
/// the normal page (team 0) or its team's rare page. The list is saved whenever it changes; whoever moves a car between
/// slots calls SaveCarData.
class CarManager : public ZN_Singleton<CarManager> {
 public:
  using CarList = std::vector<std::shared_ptr<Car>>;

  /// A first run gets the starter car. A car whose slot is taken or does not exist is moved to a free one, or else to
  /// the overflow storage.
  void LoadCarData();
  /// The saved slice as the loader reads it, changing nothing else (see SliceTrial); none when there is nothing to go
  /// on, as on a first run.
  static std::optional<CarList> ReadSavedCars(SavedGame& from);
  void SaveCarData() const;

  /// In the order they were added.
  const CarList& Cars() const { return m_cars; }
  CarList GetCars(GarageType type, int teamID) const;
  int GetCarCount(GarageType type, int teamID) const;
  std::shared_ptr<Car> GetCarWithKey(int key) const;
  /// The newest car of that kind.
  std::shared_ptr<Car> GetHighUniqueKeyOneCar(int id) const;

  /// The page's lowest slot without a car or box, or -1. `isUse` says that the caller is about to fill it, which the
  /// commentator may remark on; `isViewLackAlert` asks for a warning when a rare page is full.
  int GetEmptySlot(GarageType type, int teamID, bool isUse = false, bool isViewLackAlert = false) const;

  /// Makes a car in the given slot, which is trusted to be free, or with -1 in the first free one. On a full page the
  /// result is none, and with `save` the car waits in the overflow storage. The garage is not redrawn.
  std::shared_ptr<Car> AddCar(int id, int slotIndex, bool save, int fixedStatGrade = -1);
  /// Takes a car that has its slot, and counts it for the records, the racers, the quest and the achievements.
  void AddCar(const std::shared_ptr<Car>& car);
  void RemoveCar(const std::shared_ptr<Car>& car);
  /// Calls every car back from the track.
  void ClearCars();

  /// Replaces two of the player's cars by the next kind. The result takes the base car's slot, or a free slot of its
  /// own page when that is another one. None, with both cars untouched, when there is no next kind or no room.
  std::shared_ptr<Car> MergeCar(std::shared_ptr<Car> baseCar, std::shared_ptr<Car> meterialCar, bool isAuto,
                                bool& isTierUpBuff);
  /// The lowest kind of which two cars wait and may be merged automatically, or -1.
  int GetValidFusionCarID() const;

 private:
  bool Owns(const std::shared_ptr<Car>& car) const;
  std::vector<bool> TakenSlots(GarageType type, int teamID) const;
  void Rehouse(const std::shared_ptr<Car>& car);

  CarList m_cars;
  /// The result of the merge under way. It holds its slot before it joins the list, since a level-up may grant cars.
  std::shared_ptr<Car> m_mergeResult;
};

}  // namespace torqlet
