#pragma once

#include "tools/drive/game/GameDriver.h"

namespace torqlet {

/// Takes a newly started game to the busiest main screen there is: twelve rare cars racing, a garage page of 24 more,
/// effects on, and all three boosts running.
void SkipToFullestScreen(GameDriver& game);

/// Has all three boosts run for the next hour.
void StartAllBoosts();

}  // namespace torqlet
