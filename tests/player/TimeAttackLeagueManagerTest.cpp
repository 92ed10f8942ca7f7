/*
 * Checks how race floors are stored, which cars they lock, how the league is cleared at midnight
 * and how damaged saves are read. A floor is added as in progress, entered, then finished with a
 * status, and reloading from the store shows what was really saved.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "data/records/Wealth.h"
#include "player/progress/TimeAttackLeagueManager.h"
#include "tests/data/FixtureTablesTest.h"

namespace torqlet {
namespace {

class TimeAttackLeagueManagerTest : public FixtureTablesTest {
 protected:
  void Start(int floor, std::vector<int> cars) {
    league.Add(std::make_shared<TimeAttackLeagueStorage>(floor, CommonMissionStatus::Progress, std::move(cars)));
    league.EnterTimeAttack();
  }

  TimeAttackLeagueManager& league = TimeAttackLeagueManager::Instance();
};

TEST_F(TimeAttackLeagueManagerTest, OnlyCompletedFloorsAdvanceAndLockTheirCars) {
  Start(1, {5});
  Start(2, {14, 15});
  // Entering floor 1 again replaces its earlier record, so car 5 is free afterwards and the saved
  // list holds one entry for the floor.
  Start(1, {11, 12});
  league.Finish(1, 2, CommonMissionStatus::Complete);
  league.Finish(2, -1, CommonMissionStatus::Fail);
  EXPECT_EQ(store.GetString(Config::SAVE_TIME_ATTACK_LEAGUE_KEY),
            R"([{"ID":1,"GoalGrade":2,"Staus":"Complete","UseCarIds":[11,12]},)"
            R"({"ID":2,"GoalGrade":-1,"Staus":"Fail","UseCarIds":[14,15]}])");

  league.LoadTimeAttackData();
  // The locks are worked out from the loaded floors, so this follows the load. Floor 1 is complete
  // and locks 11 and 12; floor 2 failed, stays the floor to play and leaves 14 usable.
  league.CalculateValidCars();
  EXPECT_EQ(league.GetProgressFloorData()->id, 2);
  EXPECT_FALSE(league.ValidCar(12));
  EXPECT_TRUE(league.ValidCar(14));
  EXPECT_TRUE(league.ValidCar(5));
}

TEST_F(TimeAttackLeagueManagerTest, MidnightClearsTheLeagueEvenDuringARace) {
  Wealth::Instance().AddDiamond(100);
  Wealth::Instance().ResetTimeAttackTicket();
  Start(1, {11});
  league.Finish(1, 0, CommonMissionStatus::Complete);
  Start(2, {12});
  // The clock starts at 09:00, so this is 23:00 on the same day and the finished floor must
  // survive.
  clock.Advance(TimeSpan::FromHours(14));
  league.LoadLastEnterTime();
  EXPECT_EQ(league.GetCompleteLastFloorID(), 1);

  clock.Advance(TimeSpan::FromHours(1));
  league.CheckReset();
  // The race on floor 2 began before midnight, but its floor was cleared by the reset. Finishing
  // it must not write it back into the new day's empty list.
  league.Finish(2, 0, CommonMissionStatus::Complete);
  EXPECT_EQ(store.GetString(Config::SAVE_TIME_ATTACK_LEAGUE_KEY), "[]");
  EXPECT_EQ(store.GetString(Config::SVAE_TIME_ATTACK_LEAGUT_LAST_ENTER_TIME_KEY), "2026-01-06 00:00:00");
  EXPECT_EQ(Wealth::Instance().TicketResetCount(), 0);
}

TEST_F(TimeAttackLeagueManagerTest, ADamagedFloorDoesNotCostTheOthers) {
  // Floor 1 has an unknown status and is dropped. Floor 3 is still read, although its status is in
  // lower case and its car list is null. The damaged text is kept under a separate key.
  store.SetString(Config::SAVE_TIME_ATTACK_LEAGUE_KEY, R"([{"ID":1,"GoalGrade":0,"Staus":"Lost","UseCarIds":[]},
      {"ID":3,"GoalGrade":0,"Staus":"complete","UseCarIds":null}])");
  league.LoadTimeAttackData();
  EXPECT_EQ(league.GetCompleteLastFloorID(), 3);
  EXPECT_FALSE(league.GetProgressFloorData());
  EXPECT_TRUE(store.HasKey("SAVE_TIME_ATTACK_LEAGUE_KEY_DAMAGED"));
}

}  // namespace
}  // namespace torqlet
