#pragma once

#include "data/Types.h"
#include "data/tables/CarBoxTable.h"
#include "framework/base/Nullable.h"

namespace torqlet {

/// A car box that stands in a garage slot, or waits for one, until it opens into a car.
class CarBox : public Nullable {
 public:
  /// A value was read in another form or out of its range, and brought to the nearest good one (see MendInt).
  bool isMended = false;
  CarBox(CarBoxTable::RowPtr data, torqlet::GarageType garageType, int slotIndex);
  explicit CarBox(const JSONObject& dict);

  torqlet::GarageType GarageType;
  int SlotIndex;
  /// None when the saved id names no row.
  CarBoxTable::RowPtr Data;

  JSONObject getSaveData() const;
};

}  // namespace torqlet
