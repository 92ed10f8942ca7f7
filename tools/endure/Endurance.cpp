/*
 * Plays the game from a seed and checks its rules after each action, so the same seed and action
 * count repeat a failure. OptionsOfRun sets up the device, PlayAtRandom drives it, and PlayTwice
 * compares the saved games of two such runs. Coverage adds up over runs, and the caller must set
 * its seed.
 */
#include "tools/endure/Endurance.h"

#include <fmt/format.h>

#include "tools/endure/Clocks.h"
#include "tools/endure/Invariants.h"
#include "tools/endure/Ledger.h"
#include "tools/endure/RandomPlayer.h"

namespace torqlet {

void Coverage::Count(Installation& installation) {
  ++actions;
  auto open = installation.Game().Popups();
  // Strictly deeper, so a tie keeps the earlier seed.
  if (open.size() > deepest) {
    deepest = open.size();
    deepestSeed = seed;
  }
  for (std::string& kind : open) popups.insert(std::move(kind));
}

DriveOptions OptionsOfRun(std::uint64_t seed) {
  constexpr int kHoursOfWeek = 7 * 24;
  DriveOptions options{.language = static_cast<LangType>(seed % kLanguageCount), .seed = seed};
  options.settings.development = seed % 3 == 2;
  options.now = options.now + TimeSpan::FromHours(Dice(seed).Range(0, kHoursOfWeek));
  return options;
}

Preferences::Values PlayAtRandom(std::uint64_t seed, int actions, Coverage& coverage) {
  Installation installation(OptionsOfRun(seed));
  // Seed 3 begins as a new player, 4 in mid-game, and 5 in mid-game with development on.
  if (seed % 3 != 0) installation.Game().SkipToMidGame();
  Dice dice(seed);
  RandomPlayer player(installation, dice);
  Ledger ledger(installation);
  Clocks clocks(installation);
  for (int action = 1; action <= actions; ++action) {
    try {
      ledger.Open();
      clocks.Open();
      action < actions ? player.Act() : player.ReturnToGarage();
      CheckPossessions(installation.Game());
      CheckNoProblems(installation.Game());
      ledger.Check();
      clocks.Check();
    } catch (const std::exception& fault) {
      // Fetched anew, since a restart during the action replaces the driver.
      const GameDriver& game = installation.Game();
      throw Violation(fmt::format("action {}, in {} [{}]: {}", action, game.SceneName(), fmt::join(game.Popups(), " "),
                                  fault.what()));
    }
    coverage.Count(installation);
  }
  return Preferences::Instance().All();
}

void PlayTwice(std::uint64_t seed, int actions, Coverage& coverage) {
  const auto first = PlayAtRandom(seed, actions, coverage);
  const auto second = PlayAtRandom(seed, actions, coverage);
  const auto [ofFirst, ofSecond] = std::ranges::mismatch(first, second);
  if (ofFirst == first.end() && ofSecond == second.end()) return;
  // When one save is the beginning of the other, only the longer still has an entry to name.
  throw Violation(fmt::format("two runs differ at {}", (ofFirst == first.end() ? ofSecond : ofFirst)->first));
}

}  // namespace torqlet
