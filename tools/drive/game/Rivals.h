#pragma once

#include <string>
#include <vector>

namespace torqlet {

/// Another player on the embedded server.
struct Rival {
  std::string nickname;
  /// On every leaderboard.
  double score = 0;
  /// How many PvP races they won this week; each is worth 100 trophies.
  int wins = 1;
};

/// Puts the rivals on the embedded server, each on a device of their own, through the requests their games would send.
/// Throws when the server refuses one of them.
void AddRivals(const std::vector<Rival>& rivals);

}  // namespace torqlet
