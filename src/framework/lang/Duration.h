#pragma once

#include <string>

#include "engine/core/DateTime.h"

namespace torqlet {

/// A length of time in words of the player's language, to the second: "3h 12m 36s", or "12m 36s" under an hour.
std::string Duration(TimeSpan span);

}  // namespace torqlet
