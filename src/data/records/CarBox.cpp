/*
 * Restores a garage box from its saved object and writes it back, with its table row reduced to an
 * id.
 */
#include "data/records/CarBox.h"

#include <utility>

#include "data/SavedSlice.h"

namespace torqlet {

CarBox::CarBox(CarBoxTable::RowPtr data, torqlet::GarageType garageType, int slotIndex)
    : GarageType(garageType), SlotIndex(slotIndex), Data(std::move(data)) {}

CarBox::CarBox(const JSONObject& dict)
    : CarBox(CarBoxTable::GetData(RequireInt(dict, "ID")),
             static_cast<torqlet::GarageType>(RequireInt(dict, "GarageType")), 0) {
  // The delegated constructor has finished by now, so isMended is already initialized when MendInt
  // receives it.
  SlotIndex = MendInt(dict, "SlotIndex", isMended);
}

JSONObject CarBox::getSaveData() const {
  JSONObject dict;
  if (Data) dict.Set("ID", Data->id);
  return dict.Set("GarageType", static_cast<int>(GarageType)).Set("SlotIndex", SlotIndex);
}

}  // namespace torqlet
