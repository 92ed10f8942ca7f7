/*
 * Builds a reward from a JSON object's itemType, itemId and itemValue by delegating to the plain
 * constructor.
 */
#include "player/util/RewardResult.h"

#include "framework/formats/JSONObject.h"

namespace torqlet {

RewardResult::RewardResult(const JSONObject& json)
    : RewardResult(static_cast<torqlet::RewardType>(json.GetInt("itemType")), json.GetInt("itemId"),
                   json.GetInt("itemValue")) {}

}  // namespace torqlet
