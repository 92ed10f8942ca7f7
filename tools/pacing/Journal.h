#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"

namespace torqlet::pacing {

/// The milestones that the targets ask about.
inline constexpr std::string_view kFirstMerge = "first merge", kFirstLap = "first paid lap", kLevelTwo = "level 2",
                                  kFirstRareCar = "first rare car", kThreeRacers = "cars of three racers",
                                  kFirstFloor = "floor 1";

/// How far the player has come at one moment.
struct Progress {
  double playSeconds = 0;
  int day = 1;
  int level = 0, questsDone = 0, rareKinds = 0, bestFloor = 0;
};

/// The record of one player's game over all sittings. Time of play counts from the first sight of the garage.
class Journal {
 public:
  /// Hears each line of the log.
  std::function<void(const std::string&)> log;

  /// The time of play at which each new thing came: a level, a kind of car, a track slot, a kind of quest, a floor.
  std::map<std::string, double, std::less<>> milestones;
  std::vector<Progress> curve;
  /// Whether each PvP match was won, in order.
  std::vector<bool> matches;
  /// By quest, the days on the calendar that it has been the current one, and its kind.
  std::map<int, double> questDays;
  std::map<int, std::string> questKinds;
  /// The actions that failed, and the game's own problems.
  std::vector<std::string> mishaps;
  std::set<std::string> problems;

  void BeginSitting();
  void EndSitting();
  double PlaySeconds() const;
  std::optional<double> TimeOf(std::string_view milestone) const;

  /// Compares the game with what is on record.
  void Observe();
  void NoteFloor(int floor, bool won, std::string_view time);
  void NoteMatch(bool won);
  void NoteMishap(std::string what);

 private:
  void Write(std::string_view line) const;
  void Reach(std::string_view milestone);
  void ObserveQuest();
  void Sample();
  int Day() const;

  std::optional<DateTime> m_firstDay;
  DateTime m_sittingStart, m_questStart;
  double m_earlierSeconds = 0;
  int m_questID = 0, m_questsDone = 0, m_bestFloor = 0;
};

/// "1:02:03".
std::string FormatPlayTime(double seconds);

}  // namespace torqlet::pacing
