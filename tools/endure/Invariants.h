#pragma once

#include <stdexcept>

#include "tools/drive/game/GameDriver.h"

namespace torqlet {

/// The game has done what it never may.
class Violation : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What holds between any two steps, whatever the player has done. Both throw Violation.

/// No balance is negative, and every saved key is in exactly one of the restore's lists. In the main scene, every car
/// and box has a slot of its own and is shown there, the racing cars fit on the track, and the cars are saved as they
/// stand.
void CheckPossessions(GameDriver& game);

void CheckNoProblems(const GameDriver& game);

}  // namespace torqlet
