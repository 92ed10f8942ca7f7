#pragma once

#include <cstdint>

#include "tools/endure/Endurance.h"

namespace torqlet {

// Each feeds the running game that many damaged texts, and has it use what it has read. The game may refuse a text or
// show nonsense; it must not crash, throw, break the rules of CheckPossessions or leave the player stranded.

/// Slices of the saved game, several at a time.
void FuzzSaves(std::uint64_t seed, int cases, Coverage& coverage);
void FuzzBackups(std::uint64_t seed, int cases, Coverage& coverage);
/// The server's replies to the screens that ask. A case is one errand.
void FuzzReplies(std::uint64_t seed, int cases, Coverage& coverage);
/// Other players' decks.
void FuzzDecks(std::uint64_t seed, int cases, Coverage& coverage);

}  // namespace torqlet
