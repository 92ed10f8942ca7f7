/*
 * Feeds small tab-separated rows and queued random draws to the game's data tables and compares
 * what their lookups return. Lookups are static while LoadText is called on a temporary table
 * object, so rows loaded that way are what the next static lookup reads. Queued draws are consumed
 * in call order, so adding or removing a draw in the tested code shifts the results that follow
 * it. Tests that load no text of their own rely on the rows of the shared fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "data/WeightedPick.h"
#include "data/tables/CarBoxTable.h"
#include "data/tables/CarStatTable.h"
#include "data/tables/CarTable.h"
#include "data/tables/CasterTable.h"
#include "data/tables/ConfigTable.h"
#include "data/tables/CountryTable.h"
#include "data/tables/PvpRankingRewardTable.h"
#include "data/tables/RewardPoolTable.h"
#include "data/tables/ShopTable.h"
#include "data/tables/SkillTable.h"
#include "data/tables/TimeAttackLeagueTable.h"
#include "tests/data/FixtureTablesTest.h"

namespace torqlet {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using TablesTest = FixtureTablesTest;

TEST_F(TablesTest, ADrawEqualToARateGoesOnToTheNextEntry) {
  // The rates add up to thresholds 0.5 and 0.8. A draw of 0.49 stays in the first entry, 0.5 has
  // already left it, and 0.85 lies past both and gives 0. The last draw, 0.6, falls to a second
  // rate that has no value beside it.
  draws.QueueValues({0.49f, 0.5f, 0.85f, 0.6f});
  EXPECT_EQ(WeightedPick({7, 8}, {0.5f, 0.3f}), 7);
  EXPECT_EQ(WeightedPick({7, 8}, {0.5f, 0.3f}), 8);
  EXPECT_EQ(WeightedPick({7, 8}, {0.5f, 0.3f}), 0);
  EXPECT_EQ(WeightedPick({7}, {0.5f, 0.5f}), 0) << "more rates than values";
}

TEST_F(TablesTest, TheCarPriceRisesByTheStepOfItsBracket) {
  // The pairs sit on both sides of each bracket edge: 999 still rises by 10 and 1000 by 100, 4999
  // by 100 and 5000 no longer.
  for (const auto& [price, step] : {std::pair{50, 10}, {100, 10}, {999, 10}, {1000, 100}, {4999, 100}, {5000, 0}}) {
    EXPECT_EQ(ConfigTable::GetPurchaseCarIncrementPrice(price), step) << price;
  }
}

TEST_F(TablesTest, OnlyTheFirstRareMergeUsesItsOwnOdds) {
  // Both draws are the same, so the change from 11 to 15 can come only from the saved flag that
  // the first call sets.
  draws.QueueValues({0.9f, 0.9f});
  EXPECT_EQ(ConfigTable::GetMergeRareCarID(), 11);
  EXPECT_EQ(store.GetInt(Config::SAVE_FIRST_CAR_MERGE_KEY), 1);
  EXPECT_EQ(ConfigTable::GetMergeRareCarID(), 15);
}

TEST_F(TablesTest, AMergedGradeCountsUpFromTheLowerOne) {
  // Three draws serve four calls. If the pair 2 and 4 took one, it would use up the 0.1 meant for
  // 5 and 4, and the later results would shift. Counting starts at the lower grade: 3 and 3 rise
  // by one to 4, 5 and 4 stay at 4, and 0 and 6 climb the full six.
  draws.QueueValues({0.8f, 0.1f, 0.3f});
  EXPECT_EQ(ConfigTable::GetMergeRareRandomStatGrade(3, 3), 4);
  EXPECT_EQ(ConfigTable::GetMergeRareRandomStatGrade(2, 4), 0) << "no odds for this difference, so no draw";
  EXPECT_EQ(ConfigTable::GetMergeRareRandomStatGrade(5, 4), 4);
  EXPECT_EQ(ConfigTable::GetMergeRareRandomStatGrade(0, 6), 6);
}

TEST_F(TablesTest, RareChainsRunToTheirEndAndSurviveACircle) {
  const auto flows = CarTable::GetRareCarFlow();
  EXPECT_THAT(flows.at(11), ElementsAre(11, 21, 31));
  EXPECT_THAT(flows.at(31), ElementsAre(31));
  EXPECT_FALSE(flows.contains(1));

  // Cars 1 and 2 name each other as next. The chain must stop on meeting car 1 again, and it takes
  // in car 2 although that one is not rare.
  CarTable().LoadText("ID\tType\tCollectView\tNextID\n1\tRare\t1\t2\n2\tNormal\t2\t1\n");
  EXPECT_THAT(CarTable::GetRareCarFlow().at(1), ElementsAre(1, 2));
  EXPECT_EQ(CarTable::GetDataWithGarageType(GarageType::Normal, false).size(), 1u);
}

TEST_F(TablesTest, OptionalColoursAreClearAndDigitsOnlyOnesAreRead) {
  // TrailColor has no column here and MergeColorTop holds a dash; both come out with alpha 0. The
  // text 000000 must stay a colour, opaque black, and not be taken for a number or an empty value.
  CarTable().LoadText("ID\tType\tMergeColorTop\tMergeColorBottom\n1\tRare\t-\t000000\n");
  const auto car = CarTable::GetData(1);
  EXPECT_EQ(car->TrailColor.a, 0);
  EXPECT_EQ(car->MergeColorTop.a, 0);
  EXPECT_EQ(car->MergeColorBottom, kBlack);
}

TEST_F(TablesTest, GradesOutsideTheRowHaveNoStats) {
  const auto stats = CarStatTable::GetData(1);
  // The row answers for grades 0 to 6. One below and one above give 0 instead of reading past the
  // ends.
  EXPECT_EQ(stats->GetBaseSpeed(-1), 0);
  EXPECT_EQ(stats->GetBaseSpeed(7), 0);
  EXPECT_EQ(stats->GetBaseSpeed(6), 160);
  EXPECT_EQ(stats->GetMaxBaseGear(), 60);
}

TEST_F(TablesTest, PoolsReadASingleRateAndRefuseAMalformedOne) {
  const std::string header = "ID\tRewardProvideType\tRewardTypes\tRewardRates\n";
  // A lone 1 is still read as a list of one rate. The dash in the type column falls back to
  // Random, and the dash in the rates gives an empty list, so rates and types can differ in
  // length.
  RewardPoolTable().LoadText(header + "1\t-\tgold\t1\n2\tNormal\tCar/Gem\t-\n");
  EXPECT_THAT(RewardPoolTable::GetData(1)->RewardRates, ElementsAre(1));
  EXPECT_EQ(RewardPoolTable::GetData(1)->rewardProvideType, RewardProvideType::Random);
  EXPECT_THAT(RewardPoolTable::GetData(2)->RewardRates, IsEmpty());
  EXPECT_THAT(RewardPoolTable::GetData(2)->RewardTypes, ElementsAre(RewardType::Car, RewardType::Gem));

  // One unreadable part spoils the whole load, as does a reward type that the enum does not know.
  EXPECT_ANY_THROW(RewardPoolTable().LoadText(header + "1\tRandom\tGold\t0.5/x\n"));
  EXPECT_ANY_THROW(RewardPoolTable().LoadText(header + "1\tRandom\tSilver\t1\n"));
}

TEST_F(TablesTest, AShopEntryNeedsATagColumnAndLosesItsQuotes) {
  const std::string header = "ID\tType\tCellType\tPriceType\tPurchaseLimitType\tResultPopupType";
  // The row begins with its own line break, so a further column can be appended to the header in
  // front of it and a further cell behind it.
  const std::string row = "\n1\tGem\tFirst\tAD\tDay\tRewardPopup";
  EXPECT_ANY_THROW(ShopTable().LoadText(header + row));
  ShopTable().LoadText(header + "\tTagText" + row + "\t\"20% MORE\"");
  EXPECT_EQ(ShopTable::GetData(ShopMenuType::Gem).at(0)->TagText, "20% MORE");
}

TEST_F(TablesTest, ASkillDescribesItselfWithTheNumbersOfItsKind) {
  // Skill 4 must come out empty although Desc_Warp has a text, while the others fill as many
  // placeholders as their text has.
  LangPack::SetDictionary({{{"Desc_Phoenix", "{0} {1}"},
                            {"Desc_SpeedUpStraight", "{0}"},
                            {"Desc_SpeedUpEarthTrack", "{0}"},
                            {"Desc_Warp", "unused"},
                            {"Desc_TransformationBall", "{0} {1}"}}});
  EXPECT_EQ(SkillTable::GetData(1)->Descript(), "25 50");
  EXPECT_EQ(SkillTable::GetData(2)->Descript(), "30");
  EXPECT_EQ(SkillTable::GetData(3)->Descript(), "12.5");
  EXPECT_EQ(SkillTable::GetData(4)->Descript(), "");

  // This is a copy, so changing its kind leaves the table's row alone. With the same row the first
  // number stays 25, but the second turns from 50 into 300, so the kind decides which field is
  // shown.
  SkillData ball = *SkillTable::GetData(1);
  ball.SkillType = SkillType::TransformationBall;
  EXPECT_EQ(ball.Descript(), "25 300");
}

TEST_F(TablesTest, TheCommentatorPicksAmongTheLinesOfAnEvent) {
  // The queued integer chooses among the lines of the one event. An event without lines gives an
  // empty result, which callers have to check.
  draws.QueueIntegers({1});
  EXPECT_EQ(CasterTable::RandomData(CasterTiriggerType::CarageFull)->id, 3);
  EXPECT_FALSE(CasterTable::RandomData(CasterTiriggerType::EmptyAction));
}

TEST_F(TablesTest, AFloorGradesByTheLastGoalTimeMet) {
  const auto floor = TimeAttackLeagueTable::GetData(1);
  // A time equal to a goal still meets it: 60 gives grade 2, and 60.01 drops to 1. A time that
  // meets no goal, such as 91, gives -1, so the grade can't be used as an index unchecked.
  for (const auto& [seconds, grade] : {std::pair{60.f, 2}, {60.01f, 1}, {75.f, 1}, {89.f, 0}, {91.f, -1}}) {
    EXPECT_EQ(floor->CheckSuccessGrade(seconds), grade) << seconds;
  }
  EXPECT_EQ(floor->TotalLapCount(), 7);
  EXPECT_EQ(TimeAttackLeagueTable::LastTimeAttackLeagueData()->id, 3);
}

TEST_F(TablesTest, RankingBandsAreFixedDownTo100AndPercentagesBelow) {
  // Rows 1 and 2 both cover rank 1, and the one listed first wins. Rank 100 falls between the
  // kinds: row 2 ends at 99, and row 3 is not applied although 100 of 5000 is only 2 percent. Row
  // 5 has a single rank and operator and must still load.
  PvpRankingRewardTable().LoadText(
      "ID\tRanks\tRankOperators\n"
      "1\t1/1\tFixed/Fixed\n"
      "2\t1/99\tFixed/Fixed\n"
      "3\t0/30\tFixed/Percent\n"
      "4\t30/60\tPercent/Percent\n"
      "5\t7\tFixed\n");
  // Turns a missing row into 0, which no row uses as its id.
  const auto band = [](int rank, int total) {
    const auto row = PvpRankingRewardTable::GetData(rank, total);
    return row ? row->id : 0;
  };
  EXPECT_EQ(band(1, 5000), 1);
  EXPECT_EQ(band(100, 5000), 0);
  EXPECT_EQ(band(101, 5000), 3);
  EXPECT_EQ(band(300, 1000), 4) << "just over 30 in single precision";
  EXPECT_EQ(band(101, 0), 0);

  // Had the listing sorted the table's own rows, row 2 would now come before row 1 and rank 1
  // would get the wrong band.
  EXPECT_EQ(PvpRankingRewardTable::ByDescendingId().front()->id, 5);
  EXPECT_EQ(band(1, 5000), 1) << "listing the bands does not change who gets which";
}

TEST_F(TablesTest, CountryCodesMatchExactly) {
  CountryTable().LoadText("ID\tContinentCode\tThreeCountryCode\n1\tAS\tJPN\n");
  // A code in another case is not found and gives None, not an error.
  EXPECT_EQ(CountryTable::GetContinentCode("JPN"), ContinentCode::AS);
  EXPECT_EQ(CountryTable::GetContinentCode("jpn"), ContinentCode::None);
}

}  // namespace
}  // namespace torqlet
