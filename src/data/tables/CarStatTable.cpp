/*
 * Reads the base stats of a table row as lists, which the getters index by the car's grade.
 */
#include "data/tables/CarStatTable.h"

#include "framework/tables/Cells.h"

namespace torqlet {

void CarStatData::setDatas(const JSONObject& data) {
  StatGrade = Cells::Ints(data, "StatGrade");
  BaseSpeed = Cells::Floats(data, "BaseSpeed");
  BaseCornering = Cells::Floats(data, "BaseCornering");
  BaseGear = Cells::Floats(data, "BaseGear");
  BaseGold = Cells::Floats(data, "BaseGold");
}

}  // namespace torqlet
