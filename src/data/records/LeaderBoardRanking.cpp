/*
 * Turns a server entry into typed fields, which can later be marked as the player's own or given a
 * deck.
 */
#include "data/records/LeaderBoardRanking.h"

#include <utility>

#include "data/Numbers.h"

namespace torqlet {

LeaderBoardRanking::LeaderBoardRanking(const JSONObject& data)
    : Rank(data.GetInt("rank")), Nickname(data.GetString("nickName")), userId(data.GetString("userId")) {
  const JsonValue* scores = data.Get("score");
  if (!scores) return;
  // Not GetDoubleList, which would drop the whole numbers.
  for (const JsonValue& item : scores->Items()) {
    // Items that yield no number are skipped and later ones move forward, so a non-number followed
    // by 7 makes 7 the first score.
    if (const auto number = item.ToDouble()) score.push_back(*number);
  }
}

int LeaderBoardRanking::Score() const {
  return TruncateToInt(ElementOrZero(score, 0));
}

void LeaderBoardRanking::SetMyNickname(std::string nickname) {
  My = true;
  Nickname = std::move(nickname);
}

void LeaderBoardRanking::SetDecks(std::string_view pvpInfo) {
  // The cars are read as an opponent's. Text that cannot be read replaces the earlier deck with an
  // empty one.
  if (!pvpInfo.empty()) Decks = TQUtil::DeserializePvpInfoB(pvpInfo, true).Cars;
}

}  // namespace torqlet
