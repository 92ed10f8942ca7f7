/*
 * Reads the commentator's lines and picks a random one among the rows that match an event.
 */
#include "data/tables/CasterTable.h"

#include "engine/core/Random.h"
#include "framework/tables/Cells.h"

namespace torqlet {

void CasterData::setDatas(const JSONObject& data) {
  IconFileName = data.GetString("IconFileName");
  Sound = data.GetString("Sound");
  CasterTiriggerType = Cells::Enum<torqlet::CasterTiriggerType>(data, "CasterTiriggerType");
}

CasterTable::RowPtr CasterTable::RandomData(CasterTiriggerType type) {
  const Rows lines = FindAll([type](const CasterData& line) { return line.CasterTiriggerType == type; });
  // An empty list has no index to draw, hence the check first. The bound passed is the size
  // itself, so this relies on Range leaving out its upper end.
  return lines.empty() ? nullptr : lines[Random::Range(0, static_cast<int>(lines.size()))];
}

}  // namespace torqlet
