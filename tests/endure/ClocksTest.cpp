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

// A clock set on between two steps is paid by a kill until a step has let the game hear of it.
TEST_F(ClocksTest, AClockSetOnMayBePaidUntilAStepHasSeenIt) {
  Act([&] { Game().Wait(1); });
  EXPECT_NO_THROW(Act([&] { Game().DeviceClock().AdvanceSeconds(600); }));
  EXPECT_NO_THROW(Act([] {}));
}

// The step after it saves the time, and a game that has not is caught, also when the same action started it.
TEST_F(ClocksTest, AQuitTimeLeftFromBeforeAClockSetOnIsCaughtOnceAStepHasSeenIt) {
  for (const bool isStarted : {false, true}) {
    SCOPED_TRACE(isStarted ? "after a start" : "in play");
    Act([&] { Game().Wait(30); });
    const std::string before = Preferences::Instance().GetString(Config::SAVE_QUIT_TIME_KEY);
    Act([&] {
      if (isStarted) RestartIntoGarage(TimeSpan::FromSeconds(20));
      Game().DeviceClock().AdvanceSeconds(61);
      Game().Wait(0.5);
    });
    EXPECT_NO_THROW(Act([&] { Game().Wait(0.05); }));
    // A game that heard nothing of the clock, as it was until it saved at the first step after a jump.
    Preferences::Instance().SetString(Config::SAVE_QUIT_TIME_KEY, before);
    EXPECT_THROW(Act([&] { Game().Wait(0.05); }), Violation);
  }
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
