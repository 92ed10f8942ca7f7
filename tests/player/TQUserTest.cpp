/*
 * Checks the player's own record: levels, garage slots, timed boosts, the sponsor interval,
 * offline earnings, play time, the shop popup and what is saved on leaving. The tests act through
 * user, move time by hand with clock, and read the outcome from user, wallet, store or the list of
 * requested popups. A value checked after Reload has to come from what was saved. The second
 * fixture also connects the rules that react to the stage, then plays absences by switching the
 * background flag around a clock jump.
 */
#include <gmock/gmock.h>

#include "engine/platform/services/AnalyticsService.h"
#include "engine/scene/Stage.h"
#include "player/garage/BuffManager.h"
#include "player/progress/QuestManager.h"
#include "player/util/Popups.h"
#include "player/wiring/StandbyModeManager.h"
#include "player/wiring/Wiring.h"
#include "tests/player/PlayerTest.h"
#include "ui/UIManager.h"
#include "ui/popup/PopupUI.h"

namespace torqlet {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using User = PlayerTest;

// The first level costs 5 and the second 10. Adding 25 therefore stops at level 1 with 20 left
// over, and a further call with 0 is enough to spend 10 of those and reach level 2.
TEST_F(User, ExperienceBringsOneLevelACallWithItsRewards) {
  user.AddExp(25);
  EXPECT_EQ(std::pair(user.Level(), user.Exp()), std::pair(1, 20));
  user.AddExp(0);
  EXPECT_EQ(std::pair(user.Level(), user.Exp()), std::pair(2, 10));
  EXPECT_EQ(wallet.Gold(), 5300);
  EXPECT_EQ(wallet.Diamond(), 5);
  EXPECT_TRUE(cars.GetHighUniqueKeyOneCar(3));
}

TEST_F(User, TheQuickMergeGuideFollowsTheLevelUpThatUnlocksIt) {
  EnablePopups();
  // These amounts raise one level per call. Closing the popups after each call keeps the order
  // readable: the guide has to come after the third level-up and before the fourth.
  for (const int exp : {5, 10, 20, 50}) {
    user.AddExp(exp);
    PopupUI::HideAllPopup();
  }
  constexpr auto kLevelUp = PopupType::PlayerLevelUPPopup;
  EXPECT_THAT(Requested(), ElementsAre(kLevelUp, kLevelUp, kLevelUp, PopupType::QuickMergeGuidePopup, kLevelUp));
}

TEST_F(User, GaragesGrowToTheirLimitAndOnlyForRealTeams) {
  // Thirty requests run past the limit on purpose, and the saved count stops at 24. Team 9 does
  // not exist, so its request must leave no entry in the saved map, while team 2 goes from 3 to 4.
  for (int i = 0; i < 30; ++i) user.AddGarageSlot(GarageType::Normal, 0, true);
  user.AddGarageSlot(GarageType::Rare, 2, true);
  user.AddGarageSlot(GarageType::Rare, 9, true);
  EXPECT_EQ(store.GetInt(Config::SAVE_GARAGE_NORMAL_SLOT_KEY), 24);
  EXPECT_EQ(store.GetString(Config::SAVE_GARAGE_RARE_SLOT_KEY), R"({"1":3,"2":4,"5":3})");
}

TEST_F(User, SpeedUpIsSoldWhileFewerThanTenUnitsRemain) {
  // With units of 300 seconds, 2701 seconds still touch a tenth unit and the sale is refused. One
  // second later exactly nine units, 2700 seconds, remain, so the sale goes through and the end
  // moves to 3000 seconds from now.
  user.SetSpeedUpTime(2701);
  EXPECT_FALSE(user.AddSpeedUpTime(300));
  clock.AdvanceSeconds(1);
  EXPECT_TRUE(user.AddSpeedUpTime(300));
  EXPECT_EQ(user.SpeedUpEndTime(), DateTime::Now().AddSeconds(3000));
  EXPECT_EQ(garage->goldRateUpdates, 2);
  // The boost counts as over at the very second of its end time.
  clock.AdvanceSeconds(3000);
  EXPECT_FALSE(user.isSpeedUp());
}

TEST_F(User, DoubleGoldStacksWhileItRunsAndQuickMergeNever) {
  user.AddDoubleGoldBuffTime(100);
  user.PurchaseQuickMergeTime();
  clock.AdvanceSeconds(30);
  user.AddDoubleGoldBuffTime(100);
  EXPECT_TRUE(user.PurchaseQuickMergeTime());
  // Of the first 100 seconds 70 are left after the wait, and the second 100 are added to them.
  EXPECT_EQ(user.DoubleGoldBuffEndTime(), DateTime::Now().AddSeconds(170));
  EXPECT_EQ(user.QuickMergeEndTime(), DateTime::Now().AddSeconds(30));

  // By now the boost has run out, so the new 600 seconds count from the present and not from the
  // old end time.
  clock.AdvanceSeconds(1000);
  user.AddDoubleGoldBuffTime(600);
  EXPECT_EQ(user.DoubleGoldBuffEndTime(), DateTime::Now().AddSeconds(600));
}

TEST_F(User, TheSponsorReturnsOnlyAfterItsInterval) {
  user.SaveSponsorTime();
  // The interval has to be exceeded: at exactly 420 seconds the sponsor is still away, at 421 it
  // is back.
  clock.AdvanceSeconds(420);
  EXPECT_FALSE(user.ValidSponsor());
  clock.AdvanceSeconds(1);
  EXPECT_TRUE(user.ValidSponsor());
}

TEST_F(User, ASponsorTakenBeforeTheClockWasSetBackReturnsAfterItsInterval) {
  for (const bool restarts : {false, true}) {
    SCOPED_TRACE(restarts ? "after a restart" : "while running");
    user.SaveSponsorTime();
    // The saved time now lies an hour ahead. The wait must still be one interval from the new
    // present, not that hour plus the interval, both with and without a reload in between.
    clock.Advance(-TimeSpan::FromHours(1));
    if (restarts) Reload();
    EXPECT_FALSE(user.ValidSponsor());
    clock.AdvanceSeconds(Config::CONST_SPONSOR_INTERVAL_SEC + 1);
    EXPECT_TRUE(user.ValidSponsor());
  }
}

// Each of the two boosts doubles the rate, so 100 is stored as 100 / 2 / 2 = 25. The later
// unboosted 20 is lower and must not replace it.
TEST_F(User, TheBestGoldRateLeavesBoostsOut) {
  user.SetSpeedUpTime(10);
  user.SetDoubleGoldBuffTime(10);
  user.SaveHighGoldPerSec(100);
  clock.AdvanceSeconds(10);
  user.SaveHighGoldPerSec(20);
  Reload();
  EXPECT_EQ(user.HighGoldPerSec(), 25);
}

TEST_F(User, OfflineEarningsAreCappedByTimeButNotBy32Bits) {
  struct Case {
    float bestRate;
    double hoursAway;
    std::int64_t gold;
  };
  // Claiming the first quest moves on to one that offline gold advances; its value is checked
  // after each case below.
  QuestManager::Instance().AddQuestValue(QuestType::CarFusion, 2);
  QuestManager::Instance().OnReward();
  // Pay is seconds away times the best rate, with time capped at six hours (21600 seconds) and a
  // rate of at least 0.5. One hour at rate 0 gives 3600 * 0.5 = 1800, and 30 hours at 10 give
  // 216000. The 1 << 20 case pays about 22.6 billion, which needs 64 bits. The negative absence
  // comes first because the quest value must still be 0 there; afterwards it stays at 1000.
  for (const Case& c : {Case{0, -3, 0}, Case{1 << 20, 30, 21600LL << 20}, Case{0, 1, 1800}, Case{10, 30, 216000}}) {
    store.SetFloat(Config::SAVE_GAIN_GOLD_PER_SEC, c.bestRate);
    user.LoadHighGoldPerSec();
    user.SaveQuitTime();
    clock.Advance(TimeSpan::FromHours(c.hoursAway));
    const std::int64_t before = wallet.Gold();
    EXPECT_EQ(user.OnOfflineReward(), c.gold);
    EXPECT_EQ(wallet.Gold() - before, c.gold);
    EXPECT_FALSE(user.ValidOfflineReward());
    EXPECT_EQ(QuestManager::Instance().CurrentValue(), c.hoursAway < 0 ? 0 : 1000);
  }
}

TEST_F(User, PlayTimeShowsDaysWhenThereAreAnyAndNeverRunsBackwards) {
  EXPECT_EQ(user.GetNowPlayTimeString(), "00:00:00");
  user.SetAccessDateTime();
  clock.AdvanceSeconds(3725);
  EXPECT_EQ(user.GetNowPlayTimeString(), "01:02:05");
  // 90061 seconds are one day, one hour, one minute and one second. Saving again after the clock
  // went back two days must not lower that total.
  clock.AdvanceSeconds(90061 - 3725);
  user.SetPlayTime();
  clock.Advance(TimeSpan::FromDays(-2));
  user.SetPlayTime();
  Reload();
  EXPECT_EQ(user.GetNowPlayTimeString(), "1:01:01:01");
}

TEST_F(User, TheLevelIsReportedAtTheFirstEntryOfEachDay) {
  struct Recorder : AnalyticsService {
    void LogEvent(std::string_view name, std::string_view, std::int64_t) override { events.emplace_back(name); }
    std::vector<std::string> events;
  };
  // The service takes ownership of the recorder, so its event list is reached through the
  // reference that Install returns.
  const auto& events = static_cast<Recorder&>(Runtime::Install<AnalyticsService>(std::make_unique<Recorder>())).events;
  Config::SetFirebaseEnabled(true);
  user.AddExp(5);
  // From 09:00 these steps load the data at 10:00, at 10:00 the next day and at 11:00 that same
  // day. Just one report may result, so loading again on a date already handled adds nothing.
  for (const int hours : {1, 24, 1}) {
    clock.Advance(TimeSpan::FromHours(hours));
    user.LoadDatas();
  }
  EXPECT_THAT(events, ElementsAre("login_player_level_1"));
}

TEST_F(User, AnOpenShopOnlyChangesItsTab) {
  EnablePopups();
  std::vector<std::string> log;
  const Lifetime shop;
  TQUtil::ShopTabRequested().Connect(shop, [&](ShopTabMenu tab) { log.emplace_back(EnumName(tab)); });

  // Opening the shop sends no tab request. While it is open, a call with a tab sends that tab, its
  // closing callback is dropped and the result is false; a call without a tab sends nothing.
  EXPECT_TRUE(TQUtil::ShowShopPopup(ShopTabMenu::Cash, [&] { log.emplace_back("first closed"); }));
  EXPECT_FALSE(TQUtil::ShowShopPopup(ShopTabMenu::Gem, [&] { log.emplace_back("second closed"); }));
  EXPECT_FALSE(TQUtil::ShowShopPopup());
  PopupUI::HidePopup();
  EXPECT_THAT(log, ElementsAre("Gem", "first closed"));
  EXPECT_TRUE(TQUtil::ShowShopPopup());
}

class LeavingTheGame : public PlayerTest {
 protected:
  LeavingTheGame() {
    ConnectRules();
    EnablePopups();
    user.isEnterGame = true;
    user.SetAccessDateTime();
  }

  void StayAway(double minutes) {
    stage.SetBackground(true);
    clock.Advance(TimeSpan::FromMinutes(minutes));
    stage.SetBackground(false);
  }

  // Time moves in frame-sized pieces with a step after each, because the idle check has to run as
  // the game updates and not after one big jump.
  void StayIdle(int seconds) {
    for (int i = 0; i < seconds * kStepsPerSecond; ++i) {
      clock.AdvanceSeconds(1.0 / kStepsPerSecond);
      Step();
    }
  }

  Stage& stage = Stage::Instance();
};

TEST_F(LeavingTheGame, OnlyALongAbsenceFromTheMainSceneBringsAnOfferAndNeverTwo) {
  // Five minutes exactly are not long enough, and six in another scene do not count.
  StayAway(5);
  user.Scene = Scene::TimeAttackGame;
  StayAway(6);
  EXPECT_THAT(popups, IsEmpty());

  user.Scene = Scene::Game;
  StayAway(6);
  StayAway(6);
  // Both long absences request the offer, but the second must not stack a second popup on the
  // first. Play time stays 0 because the clock moved only while the game was in the background.
  EXPECT_EQ(popups.size(), 2u);
  EXPECT_EQ(PopupUI::popupStack().size(), 1u);
  EXPECT_EQ(user.GetNowPlayTime(), 0);
}

TEST_F(LeavingTheGame, QuittingFromTheBackgroundKeepsTheTimesOfLeaving) {
  clock.AdvanceSeconds(60);
  stage.SetBackground(true);
  clock.AdvanceSeconds(3600);
  // Quitting an hour after going to the background must not overwrite what was saved on the way
  // out, 09:01 and 60 seconds of play.
  stage.Quit();
  EXPECT_EQ(store.GetString(Config::SAVE_QUIT_TIME_KEY), "2026-01-05 09:01:00");
  EXPECT_EQ(store.GetString(Config::SAVE_PLAY_TIME_KEY), "60");
}

TEST_F(LeavingTheGame, AnUnpaidQuitTimeIsKeptUntilItHasBeenPaid) {
  store.SetInt(Config::SAVE_FIRST_ENTER_GAME_KEY, 1);
  // The saved quit time is eight hours before the test's start. Going away for a minute would
  // normally save a new one and so lose the unpaid hours.
  store.SetString(Config::SAVE_QUIT_TIME_KEY, "2026-01-05 01:00:00");
  user.LoadDatas();
  StayAway(1);
  EXPECT_EQ(store.GetString(Config::SAVE_QUIT_TIME_KEY), "2026-01-05 01:00:00");
  EXPECT_THAT(Requested(), ElementsAre(PopupType::OfflineRewardPopup));
  // Offered, and still to be paid as the popup opens.
  StayAway(1);
  EXPECT_EQ(store.GetString(Config::SAVE_QUIT_TIME_KEY), "2026-01-05 01:00:00");

  // Payment releases the saved time, so quitting now stores the present: 09:00 plus two absences
  // of one minute.
  user.OnOfflineReward();
  stage.Quit();
  EXPECT_EQ(store.GetString(Config::SAVE_QUIT_TIME_KEY), "2026-01-05 09:02:00");
}

TEST_F(LeavingTheGame, TheIdleHourRunsOnUnderTheNextScenesRoot) {
  auto& standby = StandbyModeManager::Instance();
  standby.Action();
  clock.AdvanceSeconds(3590);
  // Replacing the UI manager imitates a scene change. The count must carry over: 3590 + 8 seconds
  // is short of the hour, and 3 more pass it.
  UIManager::Find()->Object().Destroy();
  stage.Root().CreateChild().Add<UIManager>();
  StayIdle(8);
  EXPECT_FALSE(standby.IsStandbyMode());
  StayIdle(3);
  EXPECT_TRUE(standby.IsStandbyMode());

  standby.ShowStandbyModePopup();
  PopupUI::HidePopup();
  // In the Pvp scene the request is ignored, so the total stays at the one popup shown before.
  user.Scene = Scene::Pvp;
  standby.ShowStandbyModePopup();
  EXPECT_FALSE(standby.IsStandbyMode());
  EXPECT_EQ(popups.size(), 1u);
}

}  // namespace
}  // namespace torqlet
