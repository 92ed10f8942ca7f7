#pragma once

#include "tools/pacing/Hands.h"

// The bot's outings to the relay races. Both start in the garage, and say whether they set out.

namespace torqlet::pacing {

class Journal;

/// Climbs today's floors, saving the best cars for the highest, until a floor beats the best that are left.
bool ClimbFloors(Hands& hands, Journal& journal);
/// Races a few matches with the best cars of three racers.
bool RacePvp(Hands& hands, Journal& journal);

}  // namespace torqlet::pacing
