#pragma once

#include <functional>
#include <vector>

#include "tools/pacing/Hands.h"

namespace torqlet::pacing {

class Journal;

/// A sensible player for one sitting. It follows the quests and never skips one, watches the videos that pay, and
/// spends no money. It reads the rules' state to decide, and acts only through its Hands.
class Bot {
 public:
  enum class Outing { None, TimeAttack, Pvp, Both };

  /// Taps from the game's first scene into the garage.
  Bot(GameDriver& game, Journal& journal, Outing outing);

  /// Plays for that long, and finishes what it has begun. Throws DriveError when it finds no way back to the garage.
  void Play(double seconds);

 private:
  /// Something that the bot looks into, in the order of its list.
  struct Habit {
    /// Says whether there was anything to do.
    std::function<bool(Hands&)> act;
    /// How long it leaves the matter alone once it has acted.
    double restSeconds = 0;
    /// The time of play from which it is looked into.
    double dueSeconds = 0;
  };

  void EnterGarage();
  void TakeTurn();

  Hands m_hands;
  Journal& m_journal;
  std::vector<Habit> m_habits;
};

}  // namespace torqlet::pacing
