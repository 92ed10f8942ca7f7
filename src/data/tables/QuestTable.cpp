/*
 * Copies a quest's cells as read. The chain exists only as the NextQuestID of each row; it is
 * neither followed nor checked here.
 */
#include "data/tables/QuestTable.h"

#include "framework/tables/Cells.h"

namespace torqlet {

void QuestData::setDatas(const JSONObject& data) {
  QuestType = Cells::Enum<torqlet::QuestType>(data, "QuestType");
  RewardPoolID = data.GetInt("RewardPoolID");
  Goal = data.GetInt("Goal");
  TargetID = data.GetInt("TargetID");
  NextQuestID = data.GetInt("NextQuestID");
  Pass = Cells::Flag(data, "Pass");
  ShortCut = Cells::Flag(data, "ShortCut");
}

}  // namespace torqlet
