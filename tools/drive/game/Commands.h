#pragma once

#include <string>
#include <string_view>

#include "tools/drive/game/GameDriver.h"

namespace torqlet {

/// Carries out one line of the driver's command language (docs/testing.md) and answers with one line of JSON.
std::string RunCommand(GameDriver& game, std::string_view line);

/// Reads a JSON object of whole numbers, reals and texts. Throws std::runtime_error.
Preferences::Values ReadPrefsFile(const std::filesystem::path& file);

}  // namespace torqlet
