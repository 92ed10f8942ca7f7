#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace torqlet {

/// What the game under a kill run is about to do. Its holdings, the gold and the cars, are written as one line.
struct Intent {
  std::string action;
  /// As they are. Empty before the saved game has been loaded.
  std::string before;
  /// As they must be once the action is done, worked out without the game's help.
  std::string after;
};

/// Starts the game in `folder` for the `life`-th time, and buys, merges and restores for ever, telling each intent
/// first. The first life sets the game up so that nothing else changes the holdings. Throws when the save is damaged.
[[noreturn]] void PlayUntilKilled(const std::filesystem::path& folder, std::uint64_t seed, int life,
                                  const std::function<void(const Intent&)>& tell);

}  // namespace torqlet
