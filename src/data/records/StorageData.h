#pragma once

#include <memory>

#include "data/records/Car.h"
#include "data/records/CarBox.h"

namespace torqlet {

TQ_ENUM(StorageType, CarBox, Car);

/// An entry of the overflow storage: a car or a box that found no free slot. One of an unknown type holds neither.
class StorageData : public Nullable {
 public:
  StorageData(StorageType type, std::shared_ptr<Car> storedCar, std::shared_ptr<CarBox> box);
  explicit StorageData(const JSONObject& dict);

  StorageType Type;
  std::shared_ptr<Car> car;
  std::shared_ptr<CarBox> carBox;

  JSONObject getSaveData() const;
};

}  // namespace torqlet
