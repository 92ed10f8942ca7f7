/*
 * Copies an item's icon name and pool id, without looking the pool up.
 */
#include "data/tables/ItemTable.h"

namespace torqlet {

void ItemData::setDatas(const JSONObject& data) {
  IconFileName = data.GetString("IconFileName");
  RewardPoolID = data.GetInt("RewardPoolID");
}

}  // namespace torqlet
