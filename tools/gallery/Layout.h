#pragma once

#include <string>
#include <vector>

namespace torqlet {

/// What stands in the player's way on the screen now: more than one close button showing and not covered, as when
/// popups are stacked or a panel opens over a screen and each keeps its own, so that a tap may close the wrong one.
/// Buttons are known by their mark; one named "Delete" removes something and does not count. Also a name of the tables
/// written twice side by side, as where the name in the player's language is the English one beside it; a count out of
/// a goal that reads past it, such as "2/1"; and a label of Korean that draws on more than one face, whose weights
/// differ.
std::vector<std::string> LayoutProblems();

}  // namespace torqlet
