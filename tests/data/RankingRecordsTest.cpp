/*
 * Feeds server replies and opponents' decks, as JSON, to the records that hold them and checks
 * what is kept, defaulted or refused. Boards are refreshed in place, and their score is measured
 * against the high rank in the local store. Decks go through a parser that answers malformed input
 * with no cars at all.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string_view>

#include "data/records/BuffList.h"
#include "data/records/LeaderBoard.h"
#include "data/records/PvpUser.h"
#include "tests/data/FixtureTablesTest.h"

namespace torqlet {
namespace {

using RankingRecordsTest = FixtureTablesTest;

TEST_F(RankingRecordsTest, ABoardSortsItsEntriesAndKeepsWhatAReplyLacks) {
  LeaderBoard board(LeaderboardTable::GetData(1), JSONObject(R"({"userInfo":{"uid":1,"rank":2,"score":[1200.7]},
      "leaderboard":{"ranking":[{"rank":3},{"rank":1,"nickName":"Ada","score":[1300]},{"rank":2}]}})"));
  clock.Advance(TimeSpan::FromMinutes(5));
  // This reply lacks a score and carries a number in place of the board, so the old entries and
  // the score must survive it, while the update time still moves on by the five minutes.
  board.Refresh(JSONObject(R"({"userInfo":{"rank":9},"leaderboard":5})"));

  ASSERT_EQ(board.rankings.size(), 3u);
  EXPECT_EQ(board.GetTopRanker()->Nickname, "Ada");
  EXPECT_EQ(board.GetTopRanker()->Score(), 1300);
  EXPECT_EQ(board.rankings[2]->Score(), 0);
  // The fraction of 1200.7 is dropped, and the second reply has not reset the score to 0.
  EXPECT_EQ(board.MyRanking->Score(), 1200);
  EXPECT_EQ(board.UpdateDateTime, DateTime::Now());
}

TEST_F(RankingRecordsTest, OnlyANewOrBetterScoreNeedsSubmitting) {
  LeaderBoard board(LeaderboardTable::GetData(LeaderboardType::TimeAttackRanking), JSONObject());
  EXPECT_FALSE(board.isNeedSubmit());
  store.SetInt(Config::SAVE_TIME_ATTACK_HIGH_RANK_KEY, 1200);
  EXPECT_TRUE(board.isNeedSubmit());
  board.Refresh(JSONObject(R"({"userInfo":{"uid":"a","score":[1200]}})"));
  EXPECT_FALSE(board.isNeedSubmit());
  store.SetInt(Config::SAVE_TIME_ATTACK_HIGH_RANK_KEY, 1201);
  EXPECT_TRUE(board.isNeedSubmit());
}

TEST_F(RankingRecordsTest, AnOpponentsDeckBringsItsUpgradesAndTeamBuff) {
  // The Buff member is JSON text inside the JSON, hence its escaped quotes.
  PvpUser enemy(JSONObject{{"pvpInfo", R"({"TeamBuff":{"ID":1,"EnchantLevel":0,"CarCount":2},
      "Buff":"[{\"ID\":7,\"EnchantLevel\":2}]",
      "Cars":{"0":{"ID":11,"SlotIndex":0,"UniqueKey":1},"2":{"ID":14,"SlotIndex":0,"UniqueKey":2}}})"}});
  const CarDeck deck = enemy.GetDeck();
  EXPECT_EQ(enemy.GetDeck(), deck) << "read once";
  EXPECT_TRUE(deck.at(0)->isEnemy);
  EXPECT_EQ(deck.at(0)->TeamBuff(), enemy.TeamBuff);
  EXPECT_TRUE(deck.at(0)->isActiveTeamBuff());
  EXPECT_FALSE(deck.at(2)->isActiveTeamBuff());
  EXPECT_EQ(deck.at(2)->UpgradeValue(SkillType::Motor), 0.25f);
}

TEST_F(RankingRecordsTest, AMalformedDeckHasNoCars) {
  constexpr auto kUnknownRacer =
      R"({"Cars":{"0":{"ID":11,"SlotIndex":0,"UniqueKey":1,"Character":{"ID":404,"EnchantLevel":0}}}})";
  constexpr auto kUnknownUpgrade =
      R"({"Buff":"[{\"ID\":404,\"EnchantLevel\":0}]","Cars":{"0":{"ID":11,"SlotIndex":0,"UniqueKey":1}}})";
  constexpr auto kUnknownTeam =
      R"({"TeamBuff":{"ID":404,"EnchantLevel":0},"Cars":{"0":{"ID":11,"SlotIndex":0,"UniqueKey":1}}})";
  // One faulty part voids the whole deck: in three of these texts the car itself is well formed
  // and just its racer, an upgrade or the team is unknown.
  for (const std::string_view text :
       {"", "[1]", kUnknownRacer, kUnknownUpgrade, kUnknownTeam, R"({"Cars":7})", R"({"Cars":{"0":{"ID":11}}})",
        R"({"Cars":{"x":{"ID":11,"SlotIndex":0,"UniqueKey":1}}})",
        R"({"Cars":{"0":{"ID":404,"SlotIndex":0,"UniqueKey":1}}})"}) {
    EXPECT_TRUE(TQUtil::DeserializePvpInfoB(text, true).Cars.empty()) << text;
  }
}

}  // namespace
}  // namespace torqlet
