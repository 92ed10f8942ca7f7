#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/records/PvpDeck.h"

namespace torqlet {

/// An entry of a leaderboard or of the weekly PvP ranking, as the server sent it.
class LeaderBoardRanking : public Nullable {
 public:
  explicit LeaderBoardRanking(const JSONObject& data = {});

  /// From 1; 0 for none.
  int Rank;
  std::vector<double> score;
  std::string Nickname;
  std::string userId;
  /// The entry is the player's own.
  bool My = false;
  /// Empty until SetDecks has read one.
  CarDeck Decks;

  /// The first score, without its fraction.
  int Score() const;
  void SetMyNickname(std::string nickname);
  /// An empty text changes nothing.
  void SetDecks(std::string_view pvpInfo);
};

}  // namespace torqlet
