#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <utility>

#include "engine/core/DateTime.h"
#include "engine/core/Lifetime.h"
#include "tools/endure/Installation.h"

namespace torqlet {

/// Holds the game's waits and its offline earnings to the time that really passed, over all the starts of an
/// installation, with its clock set back and forth and the game killed in the middle of play.
class Clocks : public Lifetime {
 public:
  explicit Clocks(Installation& installation);

  /// Before each action.
  void Open();
  /// After each action. Throws Violation when offline earnings were paid for more than the time since the game was
  /// last seen running, and a save interval, or a wait has longer to go than its length.
  void Check();

 private:
  void Watch();
  /// The game is in the main scene's rules and in the foreground, so it saves the time it was seen.
  static bool IsSeen();
  void NoteSeen();
  void CheckPaid();
  static void CheckWaits();

  Installation& m_installation;
  /// When the game was last seen running, on the device's clock.
  DateTime m_seen = DateTime::MinValue();
  /// The device's clock when the last action began, and the step count of its run.
  DateTime m_opened;
  std::int64_t m_openedStep = 0;
  /// For each action of the last save interval of play, the seconds it stepped and the seconds the clock moved
  /// beyond them, by a jump or a wait in real time: the game learns of those within a save interval of play.
  std::deque<std::pair<double, double>> m_recent;
  /// The time away that the offline earnings were offered for, once they are.
  double m_offeredSeconds = -1;
};

}  // namespace torqlet
