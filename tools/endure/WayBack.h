#pragma once

#include "tools/drive/game/GameDriver.h"
#include "tools/endure/Dice.h"

namespace torqlet {

/// Gets from wherever the game is to a garage that takes taps, as a lost player would: by the back key, by waiting,
/// and by trying what can be tapped. Throws Violation when ten minutes of that lead nowhere.
void FindWayBack(GameDriver& game, Dice& dice);

}  // namespace torqlet
