#pragma once

#include <cstdint>
#include <map>
#include <optional>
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
  /// After each action. Throws Violation when offline earnings were paid, or a start now would pay them, for more than
  /// the time since a step last saw the game running and a save interval, or a wait has longer to go than its length.
  /// Reads what the next start would load and what the countdowns show, and changes nothing.
  void Check();

 private:
  /// An offer of offline earnings, from when it is asked for until it pays.
  struct Offer {
    /// The most time away it may pay for, and the gold a second that it pays at.
    double mostSeconds;
    double goldPerSecond;
    /// The saved quit time when it was asked for: the pay comes before the popup saves another.
    std::string quitText;
  };

  void Watch();
  /// The game is in the main scene's rules and in the foreground, so it saves the time it was seen.
  static bool IsSeen();
  /// After each step, with whether it saw the game running, and between the actions, where no step sees it.
  void NoteSeen(bool isSeen);
  /// The most time away that the game may pay for now: since a step last saw it running, and a save interval. The
  /// game saves at the first step after its clock has moved a save interval, so a jump of the clock counts only until
  /// a step has seen it.
  double MostAway() const;
  void Ask();
  void SeeGold();
  void CheckSavedAway() const;
  void CheckWaits();

  Installation& m_installation;
  /// When a step last saw the game running, on the device's clock.
  DateTime m_seen = DateTime::MinValue();
  /// The step count of the run when the last action began, or when it last started the game.
  std::int64_t m_openedStep = 0;
  /// The latest time that the device's clock has shown: no wait is saved as starting later.
  DateTime m_latest = DateTime::MinValue();
  std::optional<Offer> m_offer;
  /// Each countdown of a wait as it last read, and when.
  struct ShownWait {
    DateTime at;
    double shown = 0;
  };
  std::map<std::string, ShownWait, std::less<>> m_shown;
  /// The tickets of a kind as the wallet last announced them, and whether their wait may have begun again since the
  /// countdown was last read: a ticket gained moves the wait on, and a spend that takes them below the cap starts it.
  struct HeardTickets {
    std::int64_t held = 0;
    bool mayRestart = true;
  };
  HeardTickets m_timeAttackTickets, m_pvpTickets;
  void Hear(HeardTickets& tickets, std::int64_t held, int cap);
  /// Whether the last action ran a step of the game, which draws the countdowns.
  bool m_hasStepped = true;
  /// The wallet's gold at its last change, for a game that has saved none.
  std::int64_t m_gold = 0;
  /// What went wrong inside a step, thrown by the next check.
  std::optional<std::string> m_fault;
};

}  // namespace torqlet
