/*
 * Checks that upgrades, team buffs and tracks are saved, reloaded and passed on to the main
 * screen. The screen is a mock attached in the fixture's constructor, so the managers reach it
 * without a real scene. Most tests change something through a manager and load again, which
 * replaces what is in memory with what the store holds. Expectations on the mock have to be set
 * before the call that should trigger them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "player/garage/BuffManager.h"
#include "player/garage/TeamBuffManager.h"
#include "player/garage/TrackManager.h"
#include "player/user/TQUser.h"
#include "player/wiring/MainScreen.h"
#include "tests/data/FixtureTablesTest.h"

namespace torqlet {
namespace {

// It is also a Lifetime, so the same object can be handed over both as the screen and as the span
// for which it stays attached.
class MockMainScreen : public MainScreen, public Lifetime {
 public:
  MOCK_METHOD(void, EnterTrack, (int), (override));
  MOCK_METHOD(void, CheckTeamBuff, (), (override));
  MOCK_METHOD(void, UpdateTrackGoldPerSec, (), (override));
};

class UpgradeManagersTest : public FixtureTablesTest {
 protected:
  UpgradeManagersTest() { MainScreen::Attach(screen, screen); }

  testing::NiceMock<MockMainScreen> screen;
  BuffManager& buffs = BuffManager::Instance();
  TeamBuffManager& teams = TeamBuffManager::Instance();
  TrackManager& tracks = TrackManager::Instance();
};

TEST_F(UpgradeManagersTest, AnUpgradeIsSavedAndReachesTheMainScreen) {
  buffs.LoadBuffDatas();
  EXPECT_EQ(buffs.GetBuffList(UpgradeTab::Parts).size(), 4u);
  EXPECT_CALL(screen, UpdateTrackGoldPerSec);
  EXPECT_TRUE(buffs.GetBuff(SkillType::Gear)->OnEnchant());
  // Loading again shows that OnEnchant saved the new value by itself.
  buffs.LoadBuffDatas();
  EXPECT_EQ(buffs.GetBuff(SkillType::Gear)->Value, 0.25f);
}

TEST_F(UpgradeManagersTest, BoostsStandStillDuringOneVisitOnly) {
  TQUser& user = TQUser::Instance();
  user.SetSpeedUpTime(300);
  // A boost that ended a second ago. The pause must leave its end time alone and not revive it.
  user.SetQuickMergeTime(-1);
  const DateTime quickMergeEnded = user.QuickMergeEndTime();
  buffs.SetBuffRemainTime();
  // The visit lasts ten minutes, longer than the 300 seconds left, yet the full 300 are given back
  // on return.
  clock.Advance(TimeSpan::FromMinutes(10));
  buffs.AdFinishBuffTime();
  EXPECT_EQ(user.SpeedUpEndTime(), DateTime::Now().AddSeconds(300));
  EXPECT_EQ(user.QuickMergeEndTime(), quickMergeEnded);

  clock.Advance(TimeSpan::FromMinutes(10));
  // No remaining time was noted before this second absence, so nothing is restored and the boost
  // runs out.
  buffs.AdFinishBuffTime();
  EXPECT_FALSE(user.isSpeedUp());
}

TEST_F(UpgradeManagersTest, ATeamUpgradeIsSavedAndAppliedToTheRunningBuff) {
  // The list mixes a valid entry with an unknown team and a bare number. Both of those are skipped
  // without losing team 2's level.
  store.SetString(Config::SAVE_TEAM_BUFF_KEY, R"([{"ID":2,"EnchantLevel":3},{"ID":9,"EnchantLevel":1},7])");
  teams.LoadTeamBuffDatas();
  teams.ProcessingData(1, 2);
  // Plays the main screen's part by working out the active buffs again, so the running buff picks
  // up the new rate. A single call is expected, so the refused upgrade of team 9 must not trigger
  // one.
  EXPECT_CALL(screen, CheckTeamBuff).WillOnce([&] { teams.ProcessingData(1, 2); });

  EXPECT_FALSE(teams.OnEnchantTeamBuff(9));
  EXPECT_TRUE(teams.OnEnchantTeamBuff(1));
  EXPECT_FLOAT_EQ(teams.GetActiveTeamBuffs().at(0)->Skill->Rate, 0.12f);
  EXPECT_EQ(store.GetString(Config::SAVE_TEAM_BUFF_KEY),
            R"([{"ID":2,"EnchantLevel":3},{"ID":1,"EnchantLevel":1},{"ID":5,"EnchantLevel":0}])");
  teams.Clear();
  EXPECT_TRUE(teams.GetActiveTeamBuffs().empty());
}

TEST_F(UpgradeManagersTest, TheSelectedTrackComesFromTheStoreAlone) {
  tracks.LoadDatas();
  EXPECT_EQ(store.GetInt(Config::SAVE_SELECT_TRACK_KEY), 1);
  // Once this is set, EnterTrack with another number fails the test, so neither the unknown track
  // 404 nor a later load may enter a track.
  EXPECT_CALL(screen, EnterTrack(3));
  tracks.SelectTrack(3);
  tracks.SelectTrack(404);
  tracks.LoadDatas();
  EXPECT_EQ(tracks.selectTrack(), tracks.GetTrack(3));

  // The selection is saved apart from the track data and must be honoured even when that data is
  // gone.
  store.DeleteKey(Config::SAVE_TRACK_KEY);
  store.SetInt(Config::SAVE_SELECT_TRACK_KEY, 2);
  tracks.LoadDatas();
  EXPECT_EQ(tracks.selectTrack(), tracks.GetTrack(2));

  // Without a saved selection the first track is used, not track 2, which was selected in memory
  // until now.
  store.DeleteKey(Config::SAVE_SELECT_TRACK_KEY);
  tracks.LoadDatas();
  EXPECT_EQ(tracks.selectTrack(), tracks.GetTrack(1));
}

TEST_F(UpgradeManagersTest, NegativeSavedLevelsAndLapPayCountAsDamage) {
  store.SetString(Config::SAVE_BUFF_KEY, R"([{"ID":1,"EnchantLevel":-5}])");
  store.SetString(Config::SAVE_TEAM_BUFF_KEY, R"([{"ID":1,"EnchantLevel":-5}])");
  store.SetString(Config::SAVE_TRACK_KEY, R"([{"ID":2,"FreeTrackSlotCount":3,"PayTrackSlotCount":0,"GoldLevel":0,)"
                                          R"("GoldValue":-900,"TeamBadgeLevel":0,"TeamBadgeValue":1}])");
  buffs.LoadBuffDatas();
  teams.LoadTeamBuffDatas();
  tracks.LoadDatas();
  // A negative level falls back to 0, and a negative lap pay to the base value in the track's
  // table.
  EXPECT_EQ(buffs.Buffs().front()->EnchantLevel, 0);
  EXPECT_EQ(teams.GetTeamBuff(1)->EnchantLevel, 0);
  EXPECT_EQ(tracks.GetTrack(2)->GoldValue, TrackTable::GetData(2)->BaseGainGold);
}

TEST_F(UpgradeManagersTest, TrackSlotsStopAtTheirCapsAndUpgradesAreSaved) {
  tracks.LoadDatas();
  tracks.GetTrack(2)->EnchantGold();
  tracks.LoadDatas();
  EXPECT_EQ(tracks.GetTrack(2)->GoldValue, 26);

  // Ten requests of each kind, more than either cap allows: the free slots stop at 9 and the paid
  // ones at 3.
  for (int i = 0; i < 20; ++i) tracks.AddTrackSlot(2, i % 2 == 0);
  tracks.LoadDatas();
  EXPECT_EQ(tracks.GetTrack(2)->FreeTrackSlotCount, 9);
  EXPECT_EQ(tracks.GetTrack(2)->PayTrackSlotCount, 3);
}

}  // namespace
}  // namespace torqlet
