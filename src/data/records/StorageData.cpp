/*
 * Saves a stored car or box as a type number with the item's own saved form under "Content", and
 * uses that number to choose the class when reading.
 */
#include "data/records/StorageData.h"

#include <utility>

#include "data/SavedSlice.h"

namespace torqlet {

StorageData::StorageData(StorageType type, std::shared_ptr<Car> storedCar, std::shared_ptr<CarBox> box)
    : Type(type), car(std::move(storedCar)), carBox(std::move(box)) {}

// The cast accepts unknown numbers. These match neither test below, so "Content" is not read.
StorageData::StorageData(const JSONObject& dict) : Type(static_cast<StorageType>(RequireInt(dict, "StorageType"))) {
  if (Type == StorageType::CarBox) carBox = std::make_shared<CarBox>(RequireObject(dict, "Content"));
  if (Type == StorageType::Car) car = std::make_shared<Car>(RequireObject(dict, "Content"));
}

JSONObject StorageData::getSaveData() const {
  JSONObject dict{{"StorageType", static_cast<int>(Type)}};
  // The pointer that is set decides what is written, not Type.
  if (car) {
    dict.Set("Content", car->getSaveData());
  } else if (carBox) {
    dict.Set("Content", carBox->getSaveData());
  }
  return dict;
}

}  // namespace torqlet
