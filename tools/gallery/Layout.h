#pragma once

#include <string>
#include <vector>

namespace torqlet {

/// What stands in the player's way on the screen now: more than one close button showing, as when popups are stacked
/// and each keeps its own, so that two of them overlap and a tap may close the wrong one; and a name of the tables
/// written twice side by side, as where the name in the player's language is the English one beside it.
std::vector<std::string> LayoutProblems();

}  // namespace torqlet
