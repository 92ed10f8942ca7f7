#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "engine/core/Preferences.h"

namespace torqlet {

class Installation;
struct DriveOptions;

/// What runs have covered so far.
struct Coverage {
  /// Counts one more action, and the popups that it has left open.
  void Count(Installation& installation);

  std::int64_t actions = 0;
  std::set<std::string> popups;
  /// The run under way, and the one that has had the most popups open at once.
  std::uint64_t seed = 0, deepestSeed = 0;
  std::size_t deepest = 0;
  /// How many texts of each kind the fuzzing trials have damaged.
  std::map<std::string, std::int64_t> damaged;
};

/// The seed chooses the language, the day of the week, and whether the developer panel is there.
DriveOptions OptionsOfRun(std::uint64_t seed);

/// One run of the random player, as a new player or one some days in, with the invariants checked after every action.
/// Throws when one fails. Returns the saved game that the run ends with.
Preferences::Values PlayAtRandom(std::uint64_t seed, int actions, Coverage& coverage);

/// Makes that run twice, and throws Violation unless both end with the same saved game.
void PlayTwice(std::uint64_t seed, int actions, Coverage& coverage);

}  // namespace torqlet
