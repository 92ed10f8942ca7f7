/*
 * Reads a computer opponent from its JSON row.
 */
#include "data/tables/PvpNpcTable.h"

#include "framework/tables/Cells.h"

namespace torqlet {

void PvpNpcData::setDatas(const JSONObject& data) {
  Nickname = data.GetString("Nickname");
  // Element i of this list and of StatGrades belongs to deck slot i; each list takes its length
  // from its own cell.
  CarIds = Cells::Ints(data, "CarIds");
  StatGrades = Cells::Ints(data, "StatGrades");
  PartsUpgradeLevel = data.GetInt("PartsUpgradeLevel");
  CharacterUpgradeLevel = data.GetInt("CharacterUpgradeLevel");
  TeamUpgradeLevel = data.GetInt("TeamUpgradeLevel");
  Trophy = data.GetInt("Trophy");
}

}  // namespace torqlet
