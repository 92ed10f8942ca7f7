#pragma once

#include <string>

// Race times as text. Both round to the millisecond first, so the seconds never read 60.

namespace torqlet {

/// "01:23.250"
std::string FormatRaceTime(float seconds);
/// The running clock: "23.250" within the first minute, and as FormatRaceTime from then on.
std::string FormatRaceClock(float seconds);

}  // namespace torqlet
