#pragma once

#include "data/Types.h"
#include "framework/base/Nullable.h"

namespace torqlet {

class JSONObject;

/// One reward, granted or on offer.
struct RewardResult : Nullable {
  RewardResult() = default;
  RewardResult(torqlet::RewardType type, int id, int value) : RewardType(type), ID(id), Value(value) {}
  /// From a server message or coupon. The type may be a number that names no RewardType.
  explicit RewardResult(const JSONObject& json);

  bool operator==(const RewardResult& other) const {
    return RewardType == other.RewardType && ID == other.ID && Value == other.Value;
  }

  torqlet::RewardType RewardType = torqlet::RewardType::None;
  /// The car, box, team, track, item or garage kind; 0 where the type needs none.
  int ID = 0;
  int Value = 0;
};

}  // namespace torqlet
