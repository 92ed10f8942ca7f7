#pragma once

#include <string>

namespace torqlet {

/// Leaves the main scene behind the curtain, silencing the drone if it flies.
void EnterRaceScene(std::string sceneName);

}  // namespace torqlet
