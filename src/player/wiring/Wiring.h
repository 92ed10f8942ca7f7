#pragma once

namespace torqlet {

/// Lets the rules hear the layers below them: the player's actions and idleness, the application leaving, returning and
/// quitting, and the nickname that the server sends. Call it once in a run, before the first scene.
void ConnectRules();

}  // namespace torqlet
