/*
 * Drives the progress managers through their public calls, then compares the wallet, the requested
 * popups or the exact text in the store. The managers are singletons, so a test that runs several
 * cases has to clear or renew their state between them. No test waits: time moves when the
 * fixture's clock is set, and that clock starts at 09:00 on 2026-01-05. A reload shows whether a
 * result was saved or only held in memory.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/tables/AchievementTable.h"
#include "data/tables/ConfigTable.h"
#include "data/tables/QuestTable.h"
#include "data/tables/ShopTable.h"
#include "player/limits/AdvertisementStorageManager.h"
#include "player/limits/DestoryTimeStorageManager.h"
#include "player/limits/ShopStorageManager.h"
#include "player/progress/AchievementManager.h"
#include "player/progress/AttendanceManager.h"
#include "player/progress/QuestManager.h"
#include "player/progress/RecordManager.h"
#include "player/progress/TimeAttackLeagueManager.h"
#include "player/util/Popups.h"
#include "player/wiring/BadgeManager.h"
#include "tests/player/PlayerTest.h"

namespace torqlet {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Progress : public PlayerTest {
 protected:
  void NextDay() { clock.Set(DateTime::Today().AddDays(1)); }

  // Loads the achievements again after the table has changed, so that the manager's list follows
  // the new rows and takes over their saved progress.
  void OnlyAchievements(const std::string& rows) {
    AchievementTable().LoadText("ID\tType\tTargetID\tGoal\tGoalIncrease\tRewardValue\n" + rows);
    achievements.loadAchievements();
  }

  QuestManager& quests = QuestManager::Instance();
  AchievementManager& achievements = AchievementManager::Instance();
  RecordManager& records = RecordManager::Instance();
  AttendanceManager& attendance = AttendanceManager::Instance();
};

TEST_F(Progress, TheQuestChainIsClaimedOrSkippedToItsEnd) {
  // The open quest counts fusions: five sales leave no trace, one fusion makes the value 1, and
  // neither skipping nor claiming moves an unfinished quest on. Five more fusions then stop at the
  // goal of 2.
  quests.AddQuestValue(QuestType::CarSell, 5);
  quests.AddQuestValue(QuestType::CarFusion, 1, 7);
  quests.OnPass();
  quests.OnReward();
  EXPECT_EQ(store.GetString(Config::SAVE_QUEST_KEY), R"({"QuestCurrentValue":1,"QuestCurrentID":1})");

  quests.AddQuestValue(QuestType::CarFusion, 5);
  EXPECT_EQ(quests.CurrentValue(), 2);
  quests.OnReward();
  quests.OnPass();
  EXPECT_EQ(wallet.Diamond(), 5);
  // Gold, diamonds and a car: the list of them all.
  EXPECT_THAT(Requested(), ElementsAre(PopupType::PurchaseResultPopup));

  Win(2);
  EXPECT_FALSE(quests.isComplete());
  Win(3);
  quests.OnReward();
  quests.AddQuestValue(QuestType::UpgradeCharacter, 2, 1);
  quests.OnReward();
  // The end of the chain has to outlive a reload. It is saved as an object without a
  // QuestCurrentID, which must not be read as a fresh start.
  Reload();
  EXPECT_FALSE(quests.CurrentQuestData());
  EXPECT_EQ(store.GetString(Config::SAVE_QUEST_KEY), R"({"QuestCurrentValue":0})");
}

TEST_F(Progress, AchievementTiersAreClaimedSinglyOrAllAtOnce) {
  OnlyAchievements("1\tCarFusion\t0\t10\t5\t7\n");
  // With a goal of 10 and an increase of 5 the tiers cost 10, 15, 20 and 25, so they are reached
  // at totals of 10, 25, 45 and 70.
  const auto merges = achievements.Datas().at(0);
  achievements.AddAchievementValue(AchievementType::CarFusion, 9);
  EXPECT_FALSE(merges->onReward());

  // The total is now 50. One claim pays 7 and moves the goal to 25; claiming the rest takes the
  // tiers at 25 and 45 for 14 more, and 70 is still ahead.
  achievements.AddAchievementValue(AchievementType::CarFusion, 41);
  EXPECT_TRUE(merges->onReward());
  EXPECT_EQ(merges->GetGoal(), 25);
  achievements.OnAllRewardAchievements();
  EXPECT_EQ(wallet.Diamond(), 21);
  EXPECT_EQ(popups.back().Data<RewardPopupData>()->amount, 14);
  EXPECT_EQ(store.GetString(Config::SAVE_ACHIEVEMENTS_KEY),
            R"([{"ID":1,"Value":50,"Level":3,"RewardCount":3,"TotalIncrease":30,"Status":"Progress"}])");
}

TEST_F(Progress, AnAchievementCountsOnlyItsTargetAndNewRowsJoinASavedList) {
  Win(12);
  EXPECT_FALSE(achievements.IsRewardAchievement());
  Win(11);
  // Car 11 was won before this load, so row 2 can be complete only through its saved progress. Row
  // 4 is new and starts at nothing, although car 12 was won earlier.
  OnlyAchievements("2\tCarRareGain\t11\t1\t0\t10\n4\tCarRareGain\t12\t1\t0\t10\n");
  ASSERT_EQ(achievements.Datas().size(), 2u);
  EXPECT_EQ(achievements.Datas()[0]->status, Achievement::Status::Complete);
  EXPECT_EQ(achievements.Datas()[1]->status, Achievement::Status::None);
}

TEST_F(Progress, ACollectedCarPaysOnceAndThreeRareCarsOpenTheTimeAttackOnce) {
  EXPECT_FALSE(records.OnRewardCollectCar(CarTable::GetData(2)));
  EXPECT_TRUE(records.OnRewardCollectCar(CarTable::GetData(1)));
  EXPECT_FALSE(records.OnRewardCollectCar(CarTable::GetData(1)));
  EXPECT_EQ(wallet.Diamond(), 1);

  // The popup is asked for with 0, 1 and 2 rare cars gained and has to stay away each time. After
  // the third car it appears once, however often it is asked for.
  for (int i = 0; i < 3; ++i) {
    TQUtil::ShowTimeAttackOpenPopup();
    Win(12);
  }
  EXPECT_THAT(popups, IsEmpty());
  TQUtil::ShowTimeAttackOpenPopup();
  TQUtil::ShowTimeAttackOpenPopup();
  EXPECT_THAT(Requested(), ElementsAre(PopupType::TimeAttackOpenPopup));

  EXPECT_FALSE(records.ValidRewardCollectCar(GarageType::Normal));
  EXPECT_TRUE(records.ValidRewardCollectCar(GarageType::Rare));
  EXPECT_EQ(store.GetString(Config::SAVE_RECORD_KEY), R"({"GainRareCar":3})");
  EXPECT_EQ(store.GetString(Config::SAVE_RECORD_CAR_COLLECT_KEY),
            R"([{"ID":1,"Value":1,"OnReward":1},{"ID":12,"Value":3,"OnReward":0}])");
}

TEST_F(Progress, TheCarPriceRisesByItsBracketAndFallsBackOvernight) {
  for (int i = 0; i < 91; ++i) records.PurchaseCar();
  Reload();
  EXPECT_EQ(records.CarPurchasePrice(), 1100);
  NextDay();
  Reload();
  EXPECT_EQ(records.CarPurchasePrice(), 500);
}

TEST_F(Progress, AttendanceStartsItsCycleAgainAtMidnightWithoutAReload) {
  // Sixteen days cover two full cycles and the start of a third. After the seventh claim the index
  // stands at 7, and it drops to 0 only when the date changes.
  for (int day = 0; day < 16; ++day) {
    ASSERT_TRUE(attendance.Valid());
    EXPECT_EQ(attendance.Index(), day % 7);
    attendance.OnReward();
    EXPECT_FALSE(attendance.Valid());
    EXPECT_EQ(attendance.Index(), day % 7 + 1);
    NextDay();
    // Leaves out one whole day. The index is still 3 at the next claim, so a missed day does not
    // restart the cycle.
    if (day == 2) NextDay();
  }
}

TEST_F(Progress, PurchaseLimitsEndWithTheirPeriod) {
  struct Case {
    int shopID;
    DateTime bought, later;
    bool isValidLater;
  };
  const DateTime monday(2026, 1, 5), sundayNight(2026, 1, 11, 23, 59), nextMonday(2026, 1, 12);
  auto& shop = ShopStorageManager::Instance();
  // The limits end by the calendar, not after a fixed length. For entry 7 the 23 hours left of
  // Monday are not enough, while the one minute from Sunday 23:59 to Monday frees both entry 7 and
  // entry 13. Entry 12 stays used up, and entry 1 has no limit.
  for (const Case& c : {Case{7, monday, monday.AddHours(23), false}, Case{7, sundayNight, nextMonday, true},
                        Case{13, monday, sundayNight, false}, Case{13, sundayNight, nextMonday, true},
                        Case{12, monday, monday.AddDays(400), false}, Case{1, monday, monday, true}}) {
    SCOPED_TRACE(fmt::format("entry {} at {}", c.shopID, c.later.ToString()));
    const auto entry = ShopTable::GetData(c.shopID);
    store.DeleteKey(Config::SAVE_SHOP_STORAGE_KEY);
    shop.LoadDatas();
    clock.Set(c.bought);
    for (int i = 0; i < 3; ++i) shop.Purchase(entry);

    // Reads the purchases back while the clock still shows the time of buying, so a period that
    // ends afterwards has to be noticed without another load.
    shop.LoadDatas();
    clock.Set(c.later);
    EXPECT_EQ(shop.Valid(entry), c.isValidLater);
    // Three purchases are tried. A limit of 0 counts them all, another limit stops the count
    // there, and the count is 0 again once the period is over.
    const int limit = entry->PurchaseLimitValue;
    EXPECT_EQ(shop.Get(entry)->count, limit == 0 ? 3 : c.isValidLater ? 0 : limit);
  }
  EXPECT_EQ(store.GetString(Config::SAVE_SHOP_STORAGE_KEY), R"([{"ID":1,"Time":"2026-01-05 00:00:00","Count":3}])");
}

TEST_F(Progress, AnAdvertCoolsDownUntilItsEndHasPassed) {
  auto& adverts = AdvertisementStorageManager::Instance();
  // The later call replaces the end set by the earlier one: 09:08:20 becomes 09:01:00, even though
  // that is sooner.
  adverts.WatchAd(101, 500);
  adverts.WatchAd(101, 60);
  EXPECT_EQ(store.GetString(Config::SAVE_ADVERTISEMENT_STORAGE_KEY), R"({"101":"2026-01-05 09:01:00"})");
  EXPECT_EQ(records.Get(RecordType::WatchAD), 2);
  EXPECT_TRUE(adverts.ValidAD(102));
  clock.AdvanceSeconds(60);
  EXPECT_FALSE(adverts.ValidAD(101));
  clock.Advance(TimeSpan(1));
  EXPECT_TRUE(adverts.ValidAD(101));
}

TEST_F(Progress, ACoolDownStartedBeforeTheClockWasSetBackRunsItsLength) {
  auto& restore = DestoryTimeStorageManager::Instance();
  auto& adverts = AdvertisementStorageManager::Instance();
  const int advertLength = ConfigTable::Get().QuickMergeAdDelayTimeSec;
  for (const bool restarts : {false, true}) {
    SCOPED_TRACE(restarts ? "after a restart" : "while running");
    restore.WatchAd(Config::AD_DESTORY_STORAGE_DATA_LOAD_ID, Config::CONST_DATA_LOAD_INTERVAL_SEC);
    adverts.WatchAd(Config::AD_STORAGE_QUICK_MERGE_ID, advertLength);
    clock.Advance(-TimeSpan::FromDays(1));
    if (restarts) {
      restore.LoadDatas();
      adverts.LoadDatas();
    }
    EXPECT_FALSE(restore.ValidAD(Config::AD_DESTORY_STORAGE_DATA_LOAD_ID));
    EXPECT_FALSE(adverts.ValidAD(Config::AD_STORAGE_QUICK_MERGE_ID));
    // Counted from the setting back, this is the advert's length plus one second. The next step
    // brings the sum to the data load interval plus one second.
    clock.AdvanceSeconds(advertLength + 1);
    EXPECT_TRUE(adverts.ValidAD(Config::AD_STORAGE_QUICK_MERGE_ID));
    clock.AdvanceSeconds(Config::CONST_DATA_LOAD_INTERVAL_SEC - advertLength);
    EXPECT_TRUE(restore.ValidAD(Config::AD_DESTORY_STORAGE_DATA_LOAD_ID));
  }
}

TEST_F(Progress, EveryWaitFromASavedTimeEndsWithinItsLengthAfterTheClockIsSetBack) {
  const auto& config = ConfigTable::Get();
  auto& league = TimeAttackLeagueManager::Instance();
  const auto afterHours = [&](float hours) { return [&, hours] { clock.Advance(TimeSpan::FromHours(hours)); }; };
  const auto nextDay = [&] { NextDay(); };
  struct Wait {
    const char* name;
    std::function<void()> start, lasts;
    std::function<bool()> isOver;
  };
  const auto entry = ShopTable::GetData(7);
  const Wait waits[] = {
      {"a PvP ticket",
       [&] {
         // Fills the tickets up first, so that one interval after using a single ticket is enough
         // to be full again.
         wallet.AddPvpTicket(static_cast<int>(Config::CONST_MAX_PVP_TICKET - wallet.PvpTicket()));
         wallet.UsePvpTicket(1);
       },
       afterHours(config.PvpTicketIntervalHour),
       [&] {
         wallet.RefreshPvpTicket();
         return wallet.PvpTicket() == Config::CONST_MAX_PVP_TICKET;
       }},
      {"a time-attack ticket", [&] { wallet.UseTimeAttackTicket(1); }, afterHours(config.TimeAttackTicketIntervalHour),
       [&] {
         wallet.RefreshTimeAttackTicket();
         return wallet.TimeAttackTicket() == Config::CONST_MAX_TIME_ATTACK_TICKET;
       }},
      {"the check-in", [&] { attendance.OnReward(); }, nextDay, [&] { return attendance.Valid(); }},
      {"the car price",
       [&] {
         for (int i = 0; i < 91; ++i) records.PurchaseCar();
       },
       nextDay, [&] { return records.CarPurchasePrice() == 500; }},
      {"a daily purchase limit",
       [&] {
         for (int i = 0; i < 3; ++i) ShopStorageManager::Instance().Purchase(entry);
       },
       nextDay, [&] { return ShopStorageManager::Instance().Valid(entry); }},
      {"the league's day",
       [&] {
         league.EnterTimeAttack();
         wallet.AddDiamond(config.TimeAttackTicketResetPrice);
         wallet.ResetTimeAttackTicket();
       },
       nextDay,
       [&] {
         league.LoadLastEnterTime();
         return wallet.TicketResetCount() == 0;
       }},
      {"the quit time", [&] { user.SaveQuitTime(); }, afterHours(1), [&] { return user.ValidOfflineReward(); }},
  };
  for (const bool restarts : {false, true}) {
    for (const Wait& wait : waits) {
      SCOPED_TRACE(fmt::format("{} {}", wait.name, restarts ? "after a restart" : "while running"));
      clock.Advance(TimeSpan::FromHours(1));
      wait.start();
      // Puts the saved time 24 hours ahead of the clock. An hour's wait begun at 10:00 on the 5th
      // must be over at 11:00 on the 4th. A wait for the next day must be over at 00:00 on the
      // 5th, although that is the very date it was begun on.
      clock.Advance(-TimeSpan::FromDays(1));
      // The game looks at least once a second, and a restart loads it all.
      if (restarts) Reload();
      // Without a restart this call is the first look at the changed clock, so it has to come
      // before time moves on.
      EXPECT_FALSE(wait.isOver());
      wait.lasts();
      EXPECT_TRUE(wait.isOver());
    }
  }
}

TEST_F(Progress, TheMenuDotShowsWhileAnyOtherDoes) {
  SceneObject& menu = Stage::Instance().Root().CreateChild();
  // Nothing below calls the badge manager: the dots have to follow from what the other managers
  // do.
  auto& badges = menu.Add<BadgeManager>();
  badges.m_dropDownBadge = menu.CreateChild();
  badges.m_achievementBadge = menu.CreateChild();
  const auto dots = [&] {
    return std::pair(badges.m_dropDownBadge->IsActive(), badges.m_achievementBadge->IsActive());
  };

  attendance.OnReward();
  EXPECT_EQ(dots(), std::pair(true, false));
  records.OnRewardCollectCar(CarTable::GetData(1));
  EXPECT_EQ(dots(), std::pair(false, false));
  achievements.AddAchievementValue(AchievementType::CarFusion, 2);
  EXPECT_EQ(dots(), std::pair(true, true));
  achievements.OnAllRewardAchievements();
  EXPECT_EQ(dots(), std::pair(false, false));
}

}  // namespace
}  // namespace torqlet
