/*
 * Runs one kind of trial from the command line, as often as asked, each time with the next seed,
 * and reports the failures. The trials sit in a map of functions of one signature, which both
 * checks the name given and finds the function. One Coverage goes through all runs, so the closing
 * line sums them up.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>

#include "tools/endure/Endurance.h"
#include "tools/endure/Fuzzing.h"
#include "tools/endure/KillRun.h"

namespace torqlet {
namespace {

struct Trial {
  void (*run)(std::uint64_t seed, int length, Coverage&);
  // Taken when --length is absent.
  int usualLength;
};

void Kill(std::uint64_t seed, int kills, Coverage&) {
  for (const auto& [outcome, count] : KillRepeatedly(seed, kills)) fmt::print("  {}: {}\n", outcome, count);
}

void Play(std::uint64_t seed, int actions, Coverage& coverage) {
  PlayAtRandom(seed, actions, coverage);
}

}  // namespace
}  // namespace torqlet

int main(int argc, char** argv) {
  using namespace torqlet;

  const std::map<std::string, Trial> trials{{"play", {Play, 5000}},         {"twice", {PlayTwice, 5000}},
                                            {"kill", {Kill, 500}},          {"saves", {FuzzSaves, 30}},
                                            {"backups", {FuzzBackups, 30}}, {"replies", {FuzzReplies, 30}},
                                            {"decks", {FuzzDecks, 10000}}};
  std::string name;
  std::uint64_t firstSeed = 1;
  int runs = 1;
  std::optional<int> length, seconds;
  CLI::App cli("Tries to break Torqlet, by random play, by kills and by damaged texts.", "torqlet-endure");
  cli.add_option("trial", name, "What to try")->required()->check(CLI::IsMember(trials));
  cli.add_option("--seed", firstSeed, "The seed of the first run; the others count on")->capture_default_str();
  cli.add_option("--runs", runs, "How many runs")->capture_default_str();
  cli.add_option("--length", length, "The actions, kills or damaged texts of one run")->check(CLI::PositiveNumber);
  cli.add_option("--seconds", seconds, "Begins no further run after this long");
  // Leaves main here on a wrong option or a call for help.
  CLI11_PARSE(cli, argc, argv);

  const Trial& trial = trials.at(name);
  const auto start = std::chrono::steady_clock::now();
  Coverage coverage;
  int made = 0, failed = 0;
  for (; made < runs; ++made) {
    // Looked at only between runs: with --seconds 60 and runs of 50 seconds, a second one begins
    // at 50 and ends at 100.
    if (seconds && std::chrono::steady_clock::now() - start > std::chrono::seconds(*seconds)) break;
    // Said first, since a crash says nothing of it.
    std::cout << name << " --seed " << firstSeed + made << std::endl;
    // --seed 7 --runs 3 gives the seeds 7, 8 and 9, so the last run can be repeated alone with
    // --seed 9.
    coverage.seed = firstSeed + made;
    try {
      trial.run(firstSeed + made, length.value_or(trial.usualLength), coverage);
    } catch (const std::exception& fault) {
      // A run that throws counts as failed, and the next one still begins.
      std::cout << "  FAILED: " << fault.what() << std::endl;
      ++failed;
    }
  }
  fmt::print("{} runs, {} failed", made, failed);
  for (const auto& [kind, count] : coverage.damaged) fmt::print(", {} damaged {}", count, kind);
  if (coverage.actions > 0) {
    fmt::print(", {} random actions, at most {} popups open (seed {}), {} kinds of popup: {}", coverage.actions,
               coverage.deepest, coverage.deepestSeed, coverage.popups.size(), fmt::join(coverage.popups, " "));
  }
  fmt::print("\n");
  // Runs left out for want of time do not count as failures.
  return failed == 0 ? 0 : 1;
}
