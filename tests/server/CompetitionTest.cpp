/*
 * Checks everything that ranks players against each other: leaderboards, trophies won and lost in
 * races, the search for opponents, the end of the week with its rewards, and the tools for
 * computer opponents. Scores change through requests, and the tests move the fixture's clock to
 * order equal scores or to end a week. The fixture's opponents are Hard with 1150 trophies and
 * Easy with 300, and the expected ranks and windows are built around these two. The last test uses
 * a server of its own to check the table of built-in opponents.
 */
#include "engine/core/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/core/Strings.h"
#include "tests/server/ServerTest.h"

namespace torqlet::server {
namespace {

using CompetitionTest = ServerTest;

// The inner braces make `score` a list of one number, the form in which the path takes it.
void Submit(BareClient& player, double score, int board = 1) {
  player.Ask("/leaderboard/submitScore", {{"leaderboardId", board}, {"score", {score}}});
}

// The uid has to be that of the player who asks, as the server answers Forbidden for another's.
Json BoardRequest(const BareClient& player, int last = 100) {
  return {{"leaderboardId", 1}, {"rankRangeMin", 1}, {"rankRangeMax", last}, {"uid", player.uid}};
}

Json Enemies(BareClient& player, int low, int high, int count = 1) {
  return player.Ask("/pvp/findEnemy", {{"minScore", low}, {"maxScore", high}, {"listCount", count}}).at("enemys");
}

/// [rank, ranked players, score] of each weekly reward in the mailbox.
Json WeeklyRewards(BareClient& player) {
  Json rewards = Json::array();
  for (const Json& message : player.Ask("/message/getMessage")) {
    // The welcome gift lies in the same mailbox with itemType 2, so the rewards are picked out by
    // their type.
    if (message["itemType"] != 9999) continue;
    rewards.push_back({message["itemId"], message["itemValue"], message["texts"][0]["text"]});
  }
  return rewards;
}

TEST_F(CompetitionTest, ALeaderboardKeepsEachPlayersBestAndTheEarlierOfEqualScoresLeads) {
  EXPECT_FALSE(ann.Ask("/leaderboard/get", BoardRequest(ann)).contains("userInfo"));
  // Bob reaches 3250 one second before Ann and so leads. His second 3250 must not count as a later
  // one, which would put him behind her, and his 7 must not replace his best.
  for (const auto& [player, score] : {std::pair{&ann, 10.5}, {&bob, 3250}, {&ann, 3250}, {&bob, 3250}, {&bob, 7}}) {
    Submit(*player, score);
    clock.AdvanceSeconds(1);
  }
  // A better score on another board must not show up on board 1.
  Submit(ann, 9999, 2);

  const Json result = ann.Ask("/leaderboard/get", BoardRequest(ann));
  EXPECT_EQ(Pluck(result["leaderboard"]["ranking"], "nickName"), Json({"Bob", "Ann"}));
  // Json holds 3250 and 3250.0 to be equal, so only the text shows that the decimal point is sent.
  EXPECT_EQ(Pluck(result["leaderboard"]["ranking"], "score").dump(), "[[3250.0],[3250.0]]");
  EXPECT_EQ(result["userInfo"]["rank"], 2);
  EXPECT_EQ(result["userInfo"]["uid"], ann.uid);
  EXPECT_THAT(ann.RefusalOf("/leaderboard/get", BoardRequest(bob)), Is(Code::Forbidden));

  Restart();
  EXPECT_EQ(ann.Ask("/leaderboard/get", BoardRequest(ann)), result);
}

TEST_F(CompetitionTest, APlayerBelowTheListStillLearnsTheirRankAlsoWhenAnotherProcessWrites) {
  Submit(ann, 1);
  EmbeddedServer other(file, Settings());
  // Bob's requests now go to a second server on the same file, while Ann keeps asking the first,
  // which therefore has to see rows it did not write itself.
  bob.transport = [&](const auto& path, const auto& body) { return other.Handle(path, body); };
  for (int i = 0; i < 120; ++i) {
    bob.LogIn("rival " + std::to_string(i));
    // The scores run from 2 to 8, so all 120 rivals are above Ann's 1 and her rank is 121. The
    // list stops at 100 entries although 5000 are asked for.
    Submit(bob, 2 + i % 7);
  }

  const Json result = ann.Ask("/leaderboard/get", BoardRequest(ann, 5000));
  EXPECT_EQ(result["leaderboard"]["ranking"].size(), 100u);
  EXPECT_EQ(result["userInfo"]["rank"], 121);
}

TEST_F(CompetitionTest, TrophiesAndStreakFollowOneResultForEachStart) {
  EXPECT_THAT(ann.RefusalOf("/pvp/result", {{"result", 1}}), Is(Code::NoMatchStarted));
  EXPECT_EQ(ann.Race(true), Json({{"score", 1100}, {"winningStreak", 1}, {"scoreBefore", 1000}}));
  EXPECT_THAT(ann.RefusalOf("/pvp/result", {{"result", 1}}), Is(Code::NoMatchStarted));
  EXPECT_EQ(ann.Race(true), Json({{"score", 1200}, {"winningStreak", 2}, {"scoreBefore", 1100}}));
  EXPECT_EQ(ann.Race(false), Json({{"score", 1150}, {"winningStreak", 0}, {"scoreBefore", 1200}}));
  // A loss costs 50, so 23 of them take 1150 down to exactly 0. The loss after that must not go
  // below it.
  for (int i = 0; i < 23; ++i) ann.Race(false);
  EXPECT_EQ(ann.Race(false)["score"], 0);
}

TEST_F(CompetitionTest, OpponentsAreOthersWithADeckInsideTheWindow) {
  ann.Ask("/user/setPvpInfo", {{"pvpInfo", "Ann's deck"}});
  // The window misses Easy at 300 and Hard at 1150 by one on either side. Ann is inside it at 1000
  // but is not her own opponent, and Bob, also at 1000, has no deck. Both ends count, as the
  // search from 300 to 1150 shows.
  EXPECT_EQ(Enemies(ann, 301, 1149), Json::array());
  EXPECT_EQ(Enemies(ann, 1150, 300), Json::array());
  EXPECT_EQ(Enemies(ann, 300, 1150, 5).size(), 2u);

  ann.Race(true);
  EXPECT_EQ(Enemies(bob, 1100, 1100),
            Json::array({{{"uid", ann.uid}, {"nickName", "Ann"}, {"score", 1100}, {"pvpInfo", "Ann's deck"}}}));
  EXPECT_EQ(bob.Ask("/pvp/getInfo", {{"uid", ann.uid}}), Json({{"pvpInfo", "Ann's deck"}}))
      << "the game would adopt a name or an id at this level";
  EXPECT_THAT(ann.RefusalOf("/pvp/getInfo", {{"uid", bob.uid}}), Is(Code::NotFound));
}

TEST_F(CompetitionTest, OpponentsVaryButASeedRepeatsThem) {
  const auto meet = [&] {
    // The server runs in this process and draws from the same generator, so seeding here repeats
    // its choices.
    Random::Seed(7);
    std::vector<std::string> names;
    for (int i = 0; i < 20; ++i) names.push_back(Enemies(ann, 0, 2000).at(0)["nickName"]);
    return names;
  };
  EXPECT_THAT(meet(), testing::IsSupersetOf({"Easy", "Hard"}));
  EXPECT_EQ(meet(), meet());
}

TEST_F(CompetitionTest, TheWeekEndsOnSundayAtThreeUtc) {
  ann.Ask("/user/setPvpInfo", {{"pvpInfo", "deck"}});
  ann.Race(true);
  // One step before the end the old week still stands: Ann's 1100 is between Hard's 1150 and
  // Easy's 300.
  clock.Set(DateTime(2026, 1, 11, 15) - TimeSpan(1));
  const Json before = ann.Ask("/pvp/ranking");
  EXPECT_EQ(Pluck(before["ranking"], "nickName"), Json({"Hard", "Ann", "Easy"}));
  EXPECT_EQ(before["myRanking"]["rank"], 2);

  clock.Advance(TimeSpan(1));
  EXPECT_THAT(bob.RefusalOf("/user/dataRestore"), Is(Code::NotFound)) << "a refusal must not undo the week's end";
  // Second of three with 1100 trophies. Bob did not race this week, so he was not ranked and gets
  // nothing.
  EXPECT_EQ(WeeklyRewards(ann), Json::parse(R"([[2, 3, "1100"]])"));
  EXPECT_EQ(WeeklyRewards(bob), Json::array());
  EXPECT_FALSE(ann.Ask("/pvp/ranking").contains("myRanking"));
  EXPECT_EQ(Pluck(ann.Ask("/pvp/ranking")["ranking"], "score"), Json::parse("[[1150], [300]]"));
  EXPECT_EQ(Pluck(Enemies(bob, 1000, 1000), "nickName"), Json({"Ann"}));
  // Both the score and the streak began anew: the win counts from 1000, and the streak is 1 rather
  // than 2.
  EXPECT_EQ(ann.Race(true), Json({{"score", 1100}, {"winningStreak", 1}, {"scoreBefore", 1000}}));
  Restart();
  EXPECT_EQ(WeeklyRewards(ann).size(), 1u);
}

TEST_F(CompetitionTest, WeeksMissedWhileStoppedEndOnceAndTurningTheClockBackEndsNoneAgain) {
  ann.Race(false);
  // The first jump passes several week ends but brings one reward, for the 950 left after the
  // loss. Going back and forth over the same weeks must add none, although Ann races again each
  // time.
  for (const double days : {23, -23, 23}) {
    clock.Advance(TimeSpan::FromDays(days));
    Restart();
    EXPECT_EQ(WeeklyRewards(ann), Json::parse(R"([[2, 3, "950"]])"));
    ann.Race(true);
  }
}

TEST_F(CompetitionTest, TheNpcToolsTouchOnlyComputerOpponentsAndFailAsAWhole) {
  const auto npc = [](const std::string& uid, const char* name, int score) {
    return Json{{"uid", uid}, {"nickName", name}, {"score", score}, {"pvpInfo", "deck"}};
  };
  // The first opponent of the list is valid, yet it must go down with the second: "Undone" is
  // missing from the ranking below.
  EXPECT_THAT(ann.RefusalOf("/pvp/createNPC", {{"npcs", {npc("PvpNpc__5", "Undone", 9), npc(bob.uid, "Mine", 1)}}}),
              Is(Code::Forbidden));
  EXPECT_THAT(ann.RefusalOf("/pvp/deleteNPC", {{"uid", bob.uid}}), Is(Code::Forbidden));
  ann.Ask("/pvp/createNPC", {{"npcs", {npc("PvpNpc__0", "Tuned", 2000), npc("PvpNpc__2", "New", 10)}}});
  ann.Ask("/pvp/deleteNPC", {{"uid", "PvpNpc__1"}});

  // The second run follows a restart, which must not bring back the deleted opponent or the old
  // values of the changed one.
  for (int run = 0; run < 2; ++run, Restart()) {
    EXPECT_EQ(Pluck(ann.Ask("/pvp/ranking")["ranking"], "nickName"), Json({"Tuned", "New"}));
  }
}

TEST(BuiltInNpcsTest, ANewServerHasEveryRowOfTheTableAsAnOpponentWithAFullDeck) {
  const Runtime runtime;
  EmbeddedServer server(":memory:", Settings());
  BareClient player([&](const auto& path, const auto& body) { return server.Handle(path, body); });
  player.LogIn("device");

  const std::string table = Assets::Instance().Read("tables/PvpNpc.tsv").value();
  // Trimming drops the last line break, so the breaks left are one fewer than the lines, which
  // leaves out the heading. The check for more than 0 keeps an empty table from passing without a
  // single turn of the loop.
  const auto rows = std::ranges::count(Trim(table), '\n');
  ASSERT_GT(rows, 0);
  for (int row = 0; row < rows; ++row) {
    const std::string text = player.Ask("/pvp/getInfo", {{"uid", "PvpNpc__" + std::to_string(row)}})["pvpInfo"];
    const Json deck = Json::parse(text);
    for (const char* leg : {"0", "1", "2"}) EXPECT_GT(deck.at("Cars").at(leg).at("Character").at("ID"), 0) << text;
    // The buffs are JSON text inside a string of the deck, so they are parsed a second time.
    EXPECT_FALSE(Json::parse(deck.at("Buff").get<std::string>()).empty());
  }
}

}  // namespace
}  // namespace torqlet::server
