/*
 * Copies a level's required experience and its gold, cash and pool rewards; nothing is granted
 * here.
 */
#include "data/tables/PlayerLevelTable.h"

namespace torqlet {

void PlayerLevelData::setDatas(const JSONObject& data) {
  Exp = data.GetInt("Exp");
  RewardGold = data.GetInt("RewardGold");
  RewardCash = data.GetInt("RewardCash");
  RewardPoolID = data.GetInt("RewardPoolID");
}

}  // namespace torqlet
