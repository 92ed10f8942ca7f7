#include "tools/endure/Clocks.h"

#include <gtest/gtest.h>

#include "data/SavedSlice.h"
#include "engine/scene/Stage.h"
#include "framework/Config.h"
#include "tools/endure/Dice.h"
#include "tools/endure/Installation.h"
#include "tools/endure/Invariants.h"
#include "tools/endure/WayBack.h"

namespace torqlet {
namespace {

/// The endurance player's clock checks, on a player some days in, one action at a time as the random player plays.
class ClocksTest : public testing::Test {
 protected:
  ClocksTest() { Game().SkipToMidGame(); }

  GameDriver& Game() { return installation.Game(); }

  void Act(const std::function<void()>& action) {
    clocks.Open();
    action();
    clocks.Check();
  }

  /// Starts the game again a little later, as a restart does in the middle of an action, and goes back to the garage.
  void RestartIntoGarage(TimeSpan away) {
    installation.Restart(away);
    FindWayBack(Game(), dice);
    ASSERT_EQ(Game().SceneName(), "Game");
  }

  Installation installation{DriveOptions{}};
  Clocks clocks{installation};
  Dice dice{1};
};

// The mailbox's errand sets the clock on just after a start that the same action made; the game learns of the jump at
// its next save, so a kill until then may pay it.
TEST_F(ClocksTest, AClockJumpAfterAStartInTheSameActionMayBePaidUntilTheNextSave) {
  Act([&] { Game().Wait(30); });
  Act([&] {
    RestartIntoGarage(TimeSpan::FromSeconds(20));
    Game().DeviceClock().AdvanceSeconds(61);
    Game().Wait(0.5);
  });
  EXPECT_NO_THROW(Act([&] { Game().Wait(0.05); }));
}

// The time away at a start is no jump of the clock in play, and excuses no quit time left behind afterwards.
TEST_F(ClocksTest, TheTimeAwayAtAStartExcusesNoStaleQuitTimeAfterIt) {
  Act([&] { RestartIntoGarage(TimeSpan::FromDays(2)); });
  Act([&] { Game().Wait(1); });
  // A game that forgot to save its quit time for the last five minutes.
  SaveTime(Config::SAVE_QUIT_TIME_KEY, DateTime::Now() - TimeSpan::FromMinutes(5));
  EXPECT_THROW(Act([&] { Game().Wait(0.05); }), Violation);
}

}  // namespace
}  // namespace torqlet
