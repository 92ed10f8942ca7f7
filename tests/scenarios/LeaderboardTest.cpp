/*
 * Opens the leaderboards against a server whose answers the tests control, and counts the requests
 * sent to each address. The counts show when a score is submitted and when boards are fetched
 * again or reused. The play time board and a server that stops answering have tests of their own.
 */
#include "data/tables/LeaderboardTable.h"
#include "engine/widgets/Label.h"
#include "modes/pvp/ranking/PvpRankUI.h"
#include "tests/scenarios/PvpScenario.h"

namespace torqlet {
namespace {

using testing::ElementsAre;

class LeaderboardTest : public PvpScenario {
 protected:
  void TapMenuButton() {
    // After a popup closes the menu may still be open, so its button is tapped only if the
    // leaderboard's is not on show.
    if (!game->IsVisible("GameUI.onClickLeaderboard")) game->Tap("GameUI.onClickDropDown");
    game->Wait(0.4);
    game->Tap("GameUI.onClickLeaderboard");
    game->Wait(1);
  }

  void OpenBoard(std::string_view cell) {
    game->Tap(cell);
    game->WaitForPopup(PopupType::LeaderBoardRankingPopup);
  }

  void Close() {
    game->Back();
    game->Wait(0.4);
  }
};

TEST_F(LeaderboardTest, ABetterScoreIsSentOnceAndBoardsAreReusedForAMinute) {
  StartInGarage();
  // A saved best score gives the first board something to submit. The third board has none, so
  // opening it sends nothing.
  Preferences::Instance().SetInt(Config::SAVE_TIME_ATTACK_HIGH_RANK_KEY, 3250);
  const std::size_t boards = LeaderboardTable::Datas().size();
  TapMenuButton();
  EXPECT_EQ(game->Text("LeaderboardCell.TopRankerNicknameLabel"), "-");

  for (int opening = 0; opening < 2; ++opening) {
    OpenBoard("LeaderboardCell");
    EXPECT_EQ(game->Text("PvpRankUI.m_trophyLabel"), "3,250");
    EXPECT_EQ(game->Text("LeaderBoardRankingPopup.m_myRankCell"), "1");
    // Nicknames are drawn as typed. With markup on, a name such as "[ff0000]Ace" would turn red
    // and lose its brackets.
    EXPECT_FALSE(Select("PvpRankUI.m_nickNameLabel").Get<Label>()->markup);
    Close();
  }
  EXPECT_EQ(game->Text("LeaderboardCell.TopRankerNicknameLabel"), "Redline");
  EXPECT_FALSE(Select("LeaderboardCell.TopRankerNicknameLabel").Get<Label>()->markup);
  OpenBoard("LeaderboardCell#2");
  EXPECT_EQ(game->Text("LeaderBoardRankingPopup.m_myRankCell"), "-") << "no video watched, so nothing to send";
  EXPECT_EQ(Sent(Config::URL_LEADERBOARD_SUBMIT).size(), 1u);
  Close();
  Close();

  TapMenuButton();
  // One request for each board and one more after the score was sent. With 4 boards that is 5, and
  // reopening within a minute adds none. After 61 seconds all are fetched again, which makes 9.
  EXPECT_EQ(Sent(Config::URL_LEADERBOARD_GET).size(), boards + 1);
  Close();
  game->DeviceClock().Advance(TimeSpan::FromSeconds(61));
  TapMenuButton();
  EXPECT_EQ(Sent(Config::URL_LEADERBOARD_GET).size(), 2 * boards + 1);
}

TEST_F(LeaderboardTest, ThePlayTimeBoardReadsInHoursMinutesAndSeconds) {
  StartInGarage();
  game->DeviceClock().AdvanceSeconds(2 * 3600 + 154);
  TapMenuButton();
  const auto board = LeaderboardTable::Find(
      [](const LeaderboardData& row) { return row.LeaderboardType == LeaderboardType::Playtime; });
  // Board ids count from one and cells from zero, so id 3 is cell #2.
  OpenBoard(Format("LeaderboardCell#{0}", board->id - 1));
  EXPECT_THAT(game->Text("PvpRankUI.m_trophyLabel"), testing::MatchesRegex("2h [0-9]+m [0-9]+s"));

  // The player's deck shows the score that the board listed, under the board's picture rather than a trophy.
  results[std::string(Config::URL_GET_PVPINFO)] = JSONObject{{"pvpInfo", DeckText(kFastDeck)}};
  game->Tap("LeaderBoardRankingPopup.m_myRankCell");
  game->WaitForPopup(PopupType::PvpUserInfoPopup);
  // The board beneath has rank rows that are visible too, so the last one found is taken as the
  // player's deck.
  const auto rows = VisibleComponents(PvpRankUI::StaticType());
  EXPECT_EQ(static_cast<const PvpRankUI&>(*rows.back()).Unit(), "sign_star");
  EXPECT_THAT(game->Text(Format("PvpRankUI#{0}.m_trophyLabel", rows.size() - 1)),
              testing::MatchesRegex("2h [0-9]+m [0-9]+s"));
}

TEST_F(LeaderboardTest, NothingOpensWhenTheServerIsGone) {
  StartInGarage();
  isStopped = true;
  TapMenuButton();
  EXPECT_THAT(game->Popups(), testing::IsEmpty());
  // The first failed request ends the attempt, and the other boards are not asked for.
  EXPECT_EQ(Sent(Config::URL_LEADERBOARD_GET).size(), 1u);

  isStopped = false;
  // Now the list can be fetched but the score cannot be sent, so the list opens and its board does
  // not.
  stopAt = Config::URL_LEADERBOARD_SUBMIT;
  Preferences::Instance().SetInt(Config::SAVE_TIME_ATTACK_HIGH_RANK_KEY, 3250);
  TapMenuButton();
  game->Tap("LeaderboardCell");
  game->Wait(0.5);
  EXPECT_THAT(game->Popups(), ElementsAre("LeaderboardPopup"));
}

}  // namespace
}  // namespace torqlet
