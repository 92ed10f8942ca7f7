#pragma once

#include "engine/core/Settings.h"

namespace torqlet {

/// Wires the folders together in the current Runtime, on its DataFolder, and asks for the first scene. Throws
/// std::runtime_error with a sentence for the player when the saved data cannot be opened.
void LaunchGame(Settings settings);

}  // namespace torqlet
