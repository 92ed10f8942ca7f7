#pragma once

#include "tools/drive/game/GameDriver.h"
#include "tools/drive/game/ServerFaults.h"
#include "tools/endure/Dice.h"

namespace torqlet {

/// From the garage, taps towards something that chance alone would seldom reach: a relay race, a ranking, the mail, a
/// backup or a restore. It stops where the game says no. Mail, coupons and PvP starts meet a server that may fail,
/// which it leaves so; back in the PvP lobby with a result kept, it starts another race. Returns the errand's name.
std::string_view RunErrand(GameDriver& game, ServerFaults& server, Dice& dice);

}  // namespace torqlet
