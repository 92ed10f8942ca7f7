/*
 * Turns a Journal into verdicts, each holding the target in words, the measured value as text, and
 * whether it was met. The Judge functions only read the journal and the summit, so they can run in
 * any order once the record is complete. The summit comes from the static tables, not from play,
 * and gives the month and the climb their upper bounds.
 */
#include "tools/pacing/Targets.h"

#include <fmt/format.h>

#include "data/StaticTables.h"
#include "data/tables/CarTable.h"
#include "data/tables/PlayerLevelTable.h"
#include "data/tables/QuestTable.h"
#include "data/tables/TimeAttackLeagueTable.h"

namespace torqlet::pacing {
namespace {

constexpr double kMinute = 60;
constexpr double kLongestQuestDays = 2;
constexpr std::ptrdiff_t kFirstMatches = 10, kFewestWins = 3, kMostWins = 7;

Verdict Between(const Journal& journal, std::string_view milestone, int fromMinute, int toMinute) {
  // A milestone that never came reads "never" and fails whatever the range. Both ends of the range
  // count: 30 to 60 accepts 1800 and 3600 seconds.
  const auto time = journal.TimeOf(milestone);
  return {fmt::format("{} in minutes {} to {}", milestone, fromMinute, toMinute),
          time ? FormatPlayTime(*time) : "never", time && *time >= fromMinute * kMinute && *time <= toMinute * kMinute};
}

Verdict JudgeNovelty(const Journal& journal) {
  constexpr double kSpan = 30 * kMinute, kLongestLull = 5 * kMinute;
  // The set sorts the times and merges equal ones. The end of the span is put in beforehand and
  // later times are cut down to it, so a quiet stretch at the end counts as a lull. Milestones at
  // 60, 300 and 2000 seconds give gaps of 60, 240 and 1500, so the longest is 25 minutes and the
  // target is missed.
  std::set<double> times{kSpan};
  for (const auto& [milestone, time] : journal.milestones) times.insert(std::min(time, kSpan));
  double longest = 0;
  for (double previous = 0; const double time : times)
    longest = std::max(longest, time - std::exchange(previous, time));
  return {"something new every 5 minutes of the first 30", "longest lull " + FormatPlayTime(longest),
          longest <= kLongestLull};
}

Verdict JudgeQuests(const Journal& journal) {
  // Needs at least one quest on record, since the largest entry is read directly. Of equally long
  // quests, the one with the lowest id is named.
  const auto [id, days] =
      *std::ranges::max_element(journal.questDays, {}, [](const auto& quest) { return quest.second; });
  return {"no quest takes more than two days", fmt::format("quest {} took {:.2f}", id, days),
          days <= kLongestQuestDays};
}

Verdict JudgeMatches(const Journal& journal) {
  // The cap keeps the count below within the vector when few matches were played. Fewer than ten
  // fail the target even with a good share of wins: 4 of 8 is not enough.
  const auto played = std::min(kFirstMatches, std::ssize(journal.matches));
  const auto won = std::count(journal.matches.begin(), journal.matches.begin() + played, true);
  return {"about half of the first ten PvP matches won",
          fmt::format("{} of {}, and {} of all {}", won, played, std::ranges::count(journal.matches, true),
                      journal.matches.size()),
          played == kFirstMatches && won >= kFewestWins && won <= kMostWins};
}

// One of level, quests or rare kinds short of the summit is enough. The floor is shown in the text
// but does not sway the verdict.
Verdict JudgeWhatIsLeft(const Progress& last, const Progress& summit) {
  return {"something left to reach",
          fmt::format("day {}: level {}/{}, quests {}/{}, rare kinds {}/{}, floor {}/{}", last.day, last.level,
                      summit.level, last.questsDone, summit.questsDone, last.rareKinds, summit.rareKinds,
                      last.bestFloor, summit.bestFloor),
          last.level < summit.level || last.questsDone < summit.questsDone || last.rareKinds < summit.rareKinds};
}

}  // namespace

Progress Summit(const DriveOptions& options) {
  // The driver is built before the tables are loaded and lives until the return, so they are read
  // while it exists.
  const GameDriver game(options);
  LoadStaticTables();
  const auto rareKinds = CarTable::FindAll([](const CarData& row) { return row.Type == GarageType::Rare; });
  // The last row's id serves as the highest level, which holds as long as the table is in rising
  // order. Time and day keep their defaults.
  return {.level = PlayerLevelTable::Datas().back()->id,
          .questsDone = static_cast<int>(QuestTable::Datas().size()),
          .rareKinds = static_cast<int>(rareKinds.size()),
          .bestFloor = TimeAttackLeagueTable::LastTimeAttackLeagueData()->id};
}

std::vector<Verdict> JudgeOpening(const Journal& journal) {
  return {Between(journal, kFirstMerge, 0, 1), Between(journal, kFirstLap, 0, 1), Between(journal, kLevelTwo, 0, 3)};
}

std::vector<Verdict> JudgeFirstDay(const Journal& journal) {
  return {JudgeNovelty(journal), Between(journal, kFirstRareCar, 30, 60), Between(journal, kThreeRacers, 0, 180),
          Between(journal, kFirstFloor, 0, 180)};
}

// The last point of the curve stands for the end of the month, so the curve must not be empty; the
// same goes for JudgeClimb.
std::vector<Verdict> JudgeMonth(const Journal& journal, const Progress& summit) {
  return {JudgeMatches(journal), JudgeQuests(journal), JudgeWhatIsLeft(journal.curve.back(), summit)};
}

Verdict JudgeClimb(const Journal& journal, const Progress& summit) {
  const Progress& last = journal.curve.back();
  return {"every floor in one day with every car",
          fmt::format("floor {} after {}", last.bestFloor, FormatPlayTime(last.playSeconds)),
          last.bestFloor == summit.bestFloor};
}

}  // namespace torqlet::pacing
