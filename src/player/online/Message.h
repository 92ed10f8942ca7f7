#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/DateTime.h"
#include "framework/lang/LangPack.h"
#include "player/util/RewardResult.h"

namespace torqlet {

/// A letter that the server keeps for the player, with the reward it carries.
struct Message : Nullable {
  explicit Message(const JSONObject& json);

  /// In the player's language, else in English, else in the first language given.
  std::string text() const;

  int id;
  std::vector<std::pair<LangType, std::string>> textDict;
  std::string sender;
  torqlet::RewardResult RewardResult;
  /// The time that was left when it was fetched.
  TimeSpan expireTime;
  bool accepted;
};

}  // namespace torqlet
