#pragma once

#include <string>

// What the lobbies and ticket counters of both race modes do alike.

namespace torqlet {

/// Leaves the main scene behind the curtain, silencing the drone if it flies.
void EnterRaceScene(std::string sceneName);
/// Opens the help text of that row of the "Faq" table.
void ShowRaceHelp(int faqID);

}  // namespace torqlet
