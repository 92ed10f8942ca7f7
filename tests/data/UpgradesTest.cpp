/*
 * Checks the upgradable records: racers, team buffs, other upgrades and tracks. A record is built
 * from a table row and a level or from saved JSON, previews its next value and price, and moves on
 * through its enchant methods. Where a curve or cap ends, previews and prices return kNoNextLevel.
 * Upgrades also report to the shared QuestManager, which has to be loaded again after its table or
 * the store changes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <utility>

#include "data/records/BuffList.h"
#include "data/records/Character.h"
#include "data/records/TeamBuff.h"
#include "data/records/Track.h"
#include "data/tables/QuestTable.h"
#include "player/progress/QuestManager.h"
#include "tests/data/FixtureTablesTest.h"

namespace torqlet {
namespace {

using UpgradesTest = FixtureTablesTest;

TEST_F(UpgradesTest, ARacersPreviewIsWhatTheUpgradeGives) {
  Character racer(CharacterTable::GetData(1), 2);
  // Taken before OnEnchant, since the preview methods look one level ahead of the current one. The
  // comparison below is exact, so preview and upgrade must do the same arithmetic; just the
  // literal 4.7 needs a tolerance.
  const std::array preview{racer.NextSpeed(), racer.NextCornering(), racer.NextGear(), racer.NextGold()};
  EXPECT_EQ(racer.EnchantGoldPrice(), 300);
  EXPECT_EQ(racer.EnchantTeamBadgePrice(), 15);
  racer.OnEnchant();
  EXPECT_EQ(preview, (std::array{racer.Speed, racer.Cornering, racer.Gear, racer.Gold}));
  EXPECT_THAT(preview, testing::ElementsAre(16, 26, 36, testing::FloatEq(4.7f)));
}

TEST_F(UpgradesTest, EachUpgradeCountsTowardsItsOwnQuestWithItsRowsId) {
  // The upgrades here act on row 2, the TargetID of the quest loaded below, so a report with a
  // wrong id would not be counted.
  const std::pair<QuestType, Action> upgrades[] = {
      {QuestType::UpgradeCharacter, [] { Character(CharacterTable::GetData(2), 0).OnEnchant(); }},
      {QuestType::UpgradeTeam, [] { TeamBuff(TeamTable::GetData(2), 0).OnEnchant(); }},
      {QuestType::UpgradeOther, [] { Buff(BuffTable::GetData(2), 0).OnEnchant(); }},
      {QuestType::TrackUpgradeGold, [] { Track(TrackTable::GetData(2)).EnchantGold(); }},
      {QuestType::TrackUpgradeTeamBadge, [] { Track(TrackTable::GetData(2)).EnchantTeamBadge(); }},
      {QuestType::TrackUpgradeSlot, [] { Track(TrackTable::GetData(2)).AddTrackSlot(false); }},
  };
  // For each pair, a table with one quest is loaded and the store wiped before LoadQuests, so that
  // no progress carries over from the pair before. The goal of 9 leaves room to notice an upgrade
  // that counts twice.
  for (const auto& [quest, upgrade] : upgrades) {
    QuestTable().LoadText(Format("ID\tQuestType\tGoal\tTargetID\n1\t{0}\t9\t2\n", quest));
    store.DeleteAll();
    QuestManager::Instance().LoadQuests();
    upgrade();
    // A slot added with true must not count towards any of these quests, not even
    // TrackUpgradeSlot, which counts the one added with false. The value therefore stays at 1.
    Track(TrackTable::GetData(2)).AddTrackSlot(true);
    EXPECT_EQ(QuestManager::Instance().CurrentValue(), 1) << EnumName(quest);
  }
}

TEST_F(UpgradesTest, ARacerStopsWhereTheCurveEnds) {
  Character racer(CharacterTable::GetData(1), 4);
  // At level 4 there is no next speed, yet there is still a price and one more level to reach. The
  // price is above the 32-bit range, so it has to stay a 64-bit amount. The second OnEnchant below
  // changes nothing.
  EXPECT_EQ(racer.NextSpeed(), kNoNextLevel);
  EXPECT_EQ(racer.EnchantGoldPrice(), 5'000'000'000);
  racer.OnEnchant();
  racer.OnEnchant();
  EXPECT_EQ(racer.EnchantLevel, 5);
  EXPECT_EQ(racer.EnchantGoldPrice(), kNoNextLevel);

  // One more than this level would overflow an int, so looking up the next level must not simply
  // add one. A racer without a row has speed 0 instead of failing.
  EXPECT_EQ(Character(CharacterTable::GetData(1), std::numeric_limits<int>::max()).Speed, 10);
  EXPECT_EQ(Character(nullptr, 1).Speed, 0);
}

TEST_F(UpgradesTest, ATeamBuffGrowsWithEachCarBeyondTheSecond) {
  TeamBuff buff(TeamTable::GetData(1), 0);
  // Two cars give the base rate of 0.1 and each further one adds 0.02, so five cars give 0.1 + 3 *
  // 0.02 = 0.16.
  for (const auto& [cars, rate] : {std::pair{2, 0.1f}, {3, 0.12f}, {5, 0.16f}}) {
    buff.SetSkillData(cars);
    EXPECT_FLOAT_EQ(buff.Skill->Rate, rate);
  }
  // The saved count is the 5 from the last pass of the loop.
  EXPECT_EQ(buff.getSaveData(true).ToString(), R"({"ID":1,"EnchantLevel":0,"CarCount":5})");
  // A single car is too few and switches the buff off. So does a saved record whose team is not
  // found, although its three cars would be enough.
  buff.SetSkillData(1);
  EXPECT_FALSE(buff.IsActive());
  EXPECT_FALSE(TeamBuff(JSONObject(R"({"ID":9,"EnchantLevel":0,"CarCount":3})")).IsActive());
}

TEST_F(UpgradesTest, ATeamBuffRisesToLevel50) {
  // Row 51 exists, so the stop at 50 comes from the cap and not from running out of rows.
  EnchantTable().LoadText(
      "ID\tTeamBuffEnchantIncrease\tTotalTeamBuffEnchantIncrease\n49\t0\t1\n50\t0.5\t1.5\n51\t0.5\t2\n");
  TeamBuff buff(TeamTable::GetData(1), 49);
  EXPECT_EQ(buff.GetEnchantPrice(), 255);
  EXPECT_FLOAT_EQ(buff.GetEnchantNextValue(), 3.1f);
  EXPECT_TRUE(buff.OnEnchant());
  EXPECT_FLOAT_EQ(buff.Value, 3.1f);
  EXPECT_FALSE(buff.OnEnchant());
  EXPECT_EQ(buff.GetEnchantPrice(), kNoNextLevel);
  EXPECT_EQ(buff.GetEnchantNextValue(), kNoNextLevel);
}

TEST_F(UpgradesTest, UpgradesFollowTheValueAndPriceRuleOfTheirRow) {
  struct Case {
    SkillType type;
    float value;
    int price;
  };
  // Puts the upgrades at level 2, so the cases differ by the rule of their row alone. The expected
  // values have exact binary forms, which lets them be compared without a tolerance.
  const BuffList upgrades(2);
  for (const Case& expected : {Case{SkillType::OfflineRewardRateUp, 0.75f, 200},
                               {SkillType::AutoFusion, 58, 400},
                               {SkillType::Motor, 0.25f, 21},
                               {SkillType::Battery, 12, 21}}) {
    SCOPED_TRACE(EnumName(expected.type));
    EXPECT_EQ(upgrades.GetBuff(expected.type)->Value, expected.value);
    EXPECT_EQ(upgrades.GetBuff(expected.type)->GetEnchantPrice(), expected.price);
  }

  Buff capped(BuffTable::GetData(1), 4);
  EXPECT_EQ(capped.GetEnchantPrice(), kNoNextLevel);
  EXPECT_FALSE(capped.OnEnchant());
}

TEST_F(UpgradesTest, AnOpponentsUpgradesAreRecomputedAndCompleted) {
  // Of a saved entry just the id and level count: the Rate of 99 is replaced by the 0.125 that
  // level 1 gives. The first entry for id 7 wins over the second, the unknown 404 is dropped, and
  // the table's other rows are appended at level 0, so the size matches the table.
  const BuffList upgrades(
      R"([{"ID":7,"EnchantLevel":1,"Rate":"99"},{"ID":7,"EnchantLevel":4},{"ID":404,"EnchantLevel":1}])");
  EXPECT_EQ(upgrades.Buffs().size(), BuffTable::Datas().size());
  EXPECT_THAT(upgrades.GetJsonSaveData(),
              testing::StartsWith(R"([{"ID":7,"EnchantLevel":1,"Rate":"0.125"},{"ID":1,"EnchantLevel":0,)"));
}

TEST_F(UpgradesTest, ATracksTwoLinesAddTheirOwnFlooredSteps) {
  Track track(TrackTable::GetData(1));
  EXPECT_EQ(track.GetNextEnchantGoldValue(), 14);
  // Four gold upgrades and one badge upgrade keep separate levels and values in the saved record.
  // The order of its fields is part of the comparison.
  for (int level = 0; level < 4; ++level) EXPECT_TRUE(track.EnchantGold());
  EXPECT_TRUE(track.EnchantTeamBadge());
  EXPECT_EQ(track.getSaveData().ToString(),
            R"({"ID":1,"FreeTrackSlotCount":3,"PayTrackSlotCount":0,"GoldLevel":4,"GoldValue":26,)"
            R"("TeamBadgeLevel":1,"TeamBadgeValue":2})");
  EXPECT_EQ(track.GetEnchantGoldPrice(), 300);
  EXPECT_EQ(track.GetEnchantTeamBadgePrice(), 270);
  // At gold level 4 the preview has ended while a price of 300 is still given, and EnchantGold
  // accepts one more upgrade before it refuses. A caller that wants to stop at the preview's end
  // has to look at it first.
  EXPECT_EQ(track.GetNextEnchantGoldValue(), kNoNextLevel);
  EXPECT_EQ(track.GetNextEnchantTeamBadgeValue(), 3);

  EXPECT_TRUE(track.EnchantGold()) << "the cap is the screen's to check";
  EXPECT_FALSE(track.EnchantGold());
}

}  // namespace
}  // namespace torqlet
