#pragma once

#include <cstddef>
#include <string>

namespace torqlet::server {

/// Makes a server database of `players`, each with a name, a deck of `deckBytes`, a place in the week's ranking and a
/// score on each of the leaderboards 1 to `boards`.
void Populate(const std::string& file, int players, int boards, std::size_t deckBytes);

}  // namespace torqlet::server
