#pragma once

#include "tools/drive/game/GameDriver.h"
#include "tools/endure/Dice.h"

namespace torqlet {

/// From the garage, taps towards something that chance alone would seldom reach: a relay race, a ranking, the mail, a
/// backup or a restore. It stops where the game says no. Returns the errand's name.
std::string_view RunErrand(GameDriver& game, Dice& dice);

}  // namespace torqlet
