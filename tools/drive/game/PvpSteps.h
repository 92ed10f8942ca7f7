#pragma once

#include <vector>

#include "tools/drive/game/GameDriver.h"

namespace torqlet {

// Steps that the tests and the pictures of PvP share.

/// Opens the entry popup, taps through, and waits until the PvP scene takes taps.
void EnterPvp(GameDriver& game);
/// Picks those kinds of car on the start popup and taps its button. Returns when the server has no more to say.
void RequestMatch(GameDriver& game, const std::vector<int>& kinds);

}  // namespace torqlet
