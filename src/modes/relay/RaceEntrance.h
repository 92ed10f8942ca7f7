#pragma once

#include <string>
#include <string_view>

#include "engine/core/Lifetime.h"

namespace torqlet {

enum class RaceMode { TimeAttack, Pvp };

/// Saves under that key that a lobby has been opened, which takes its badge off the main menu.
void NoteLobbyVisit(std::string_view key);
/// Leaves the main scene behind the curtain, silencing the drone if it flies.
void EnterRaceScene(std::string sceneName);
/// Spends one of the mode's tickets or, without any, plays a video. `paid` is not called for a video that is cut short.
void PayForRace(RaceMode mode, const Action& paid);

}  // namespace torqlet
