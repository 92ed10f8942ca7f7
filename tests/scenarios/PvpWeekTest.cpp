/*
 * Drives the PvP mode through its popups around the end of a ranked week: the closed hour, the
 * countdown, the weekly prize, the new week's score and the ranking list. PvpWeekTest moves the
 * device's clock against one fixed moment and steers the embedded server through the base class,
 * which records requests and can refuse them or answer in its place. Its helpers bring the game to
 * a state, such as a finished week with a prize waiting, and the tests then compare what the
 * popups show with Wealth, the reward tables or the recorded requests. SharedServerTest puts a
 * standalone server behind two separate data folders instead, so that two players can meet each
 * other's decks.
 */
#include <atomic>

#include "data/records/Car.h"
#include "data/records/PvpDeck.h"
#include "data/tables/PvpNpcTable.h"
#include "data/tables/PvpRankingRewardTable.h"
#include "data/tables/RewardPoolTable.h"
#include "engine/core/Assets.h"
#include "engine/platform/Device.h"
#include "framework/lang/LangPack.h"
#include "game/widgets/CarUI.h"
#include "game/widgets/PoolEntries.h"
#include "modes/pvp/PvpInfo.h"
#include "modes/pvp/PvpManager.h"
#include "modes/pvp/PvpRequests.h"
#include "modes/pvp/PvpWeek.h"
#include "modes/pvp/race/PvpGameLayer.h"
#include "server/GameServer.h"
#include "server/standalone/HttpServer.h"
#include "tests/scenarios/PvpScenario.h"
#include "tools/drive/game/ServerFaults.h"

namespace torqlet {
namespace {

using testing::ElementsAre;

// The middle of the weekly closed hour, a Sunday at 15:00 UTC. Entry is shut for the half hour
// before it and the half hour after it, so tests that need the new week to be open use one hour
// later.
const DateTime kReset(2026, 1, 11, 15);

class PvpWeekTest : public PvpScenario {
 protected:
  // The device's clock is set in local time, so the offset is added to the UTC moment: kReset at
  // an offset of 5.5 hours is set as 20:30.
  void SetClock(DateTime utc, double offsetHours = 0) {
    game->DeviceClock().SetUtcOffset(TimeSpan::FromHours(offsetHours));
    game->DeviceClock().Set(utc.AddHours(offsetHours));
  }

  // Hiding what is open first lets a loop show the same popup again on each pass, after the clock
  // or the language has changed.
  void Show(PopupType type) {
    PopupUI::HideAllPopup();
    PopupUI::ShowPopup(type);
    game->WaitForPopup(type);
  }

  /// Wins a match, then moves the clock past the end of the week, so that its prize waits.
  void WinAMatchAndCloseTheWeek() {
    StartInGarage(kFastDeck);
    SetOpponent(DeckText(kSlowDeck));
    EnterPvp(*game);
    RequestMatch(*game, kFastDeck);
    game->WaitForPopup(PopupType::PvpResultWinPopup, kLongestMatchSeconds);
    game->Tap("PvpResultWinPopup.onClickExit");
    game->WaitForScene("Game");
    // The clock moves only once the match is over and the garage is back, so the win belongs to
    // the old week. An hour past the reset is also beyond the closed half hour, so PvP can be
    // entered at once.
    SetClock(kReset.AddHours(1));
  }

  // Finds the reward band for a rank among that many players, expands its pool and takes the first
  // gem entry. The result of the search is dereferenced unchecked, so the band must hold gems.
  static int GemsForRank(int rank, int players) {
    const auto prizes =
        EntriesOf(*RewardPoolTable::GetData(PvpRankingRewardTable::GetData(rank, players)->RewardPoolID));
    return std::ranges::find(prizes, RewardType::Gem, &RewardResult::RewardType)->Value;
  }
};

TEST_F(PvpWeekTest, TheClosedHourIsTheSameInEveryTimeZone) {
  StartInGarage();
  for (const double zone : {-8.0, 0.0, 5.5, 9.0}) {
    // Minutes from the reset, a step outside and inside each edge. The last pair is the same hour
    // one day earlier and must be open, which shows that the closing is weekly and not daily.
    for (const auto& [minutes, isOpen] :
         {std::pair{-31, true}, {-29, false}, {29, false}, {31, true}, {-24 * 60, true}}) {
      SetClock(kReset.AddMinutes(minutes), zone);
      Show(PopupType::PvpEnterPopup);
      EXPECT_EQ(game->IsVisible("PvpEnterPopup.m_resetObject"), isOpen) << zone << " " << minutes;
      EXPECT_NE(game->IsVisible("PvpEnterPopup.m_checkServerObject"), isOpen);
      if (isOpen) continue;
      // In the closed hour the button still answers, but with a warning instead of the way in.
      game->Tap("PvpEnterPopup.onClickEnter");
      game->WaitForPopup(PopupType::WarningPopup);
    }
  }
  // Both edges count as open: exactly 30 minutes before is open, one millisecond short of 30
  // minutes after is still closed, and 30 minutes after is open again.
  EXPECT_FALSE(TQUtil::IsPvpClosedAt(kReset.AddMinutes(-30)));
  EXPECT_TRUE(TQUtil::IsPvpClosedAt(kReset.AddMinutes(30).AddMilliseconds(-1)));
  EXPECT_FALSE(TQUtil::IsPvpClosedAt(kReset.AddMinutes(30)));
}

TEST_F(PvpWeekTest, TheClosedHoursWarningAnswersInThePlayersLanguage) {
  StartInGarage();
  SetClock(kReset);
  for (const auto& [language, ok] :
       {std::pair{LangType::KOR, "확인"}, {LangType::THA, "ตกลง"}, {LangType::ESP, "Aceptar"}}) {
    // The language changes before the popups are shown, so both the entry and its warning appear
    // under the new one.
    LangPack::ChangeLangType(language);
    Show(PopupType::PvpEnterPopup);
    game->Tap("PvpEnterPopup.onClickEnter");
    game->WaitForPopup(PopupType::WarningPopup);
    EXPECT_EQ(game->Text("WarningPopup.m_buttonLabel"), ok) << EnumName(language);
  }
}

TEST_F(PvpWeekTest, TheCountdownRunsToTheClosing) {
  StartInGarage();
  // The countdown aims at the closing, 30 minutes before the reset. From 28 hours before, 27:30:00
  // remain, which reads "1d 03:29:5x" once a moment has passed; from one hour after, it is 7 days
  // less an hour and a half, so "6d 22:29:5x". Leaving out the last digit allows for up to ten
  // seconds of running time.
  for (const auto& [hours, start] : {std::pair{-28.0, "1d 03:29:5"}, {-14.0, "13:29:5"}, {1.0, "6d 22:29:5"}}) {
    SetClock(kReset.AddHours(hours), -3);
    Show(PopupType::PvpEnterPopup);
    EXPECT_THAT(game->Text("PvpResetTimeUI.m_resetTimeLabel"), testing::StartsWith(start));
  }
}

TEST_F(PvpWeekTest, TheWeeklyRewardWaitsUntilTheServerConfirmsTheClaim) {
  WinAMatchAndCloseTheWeek();

  const auto gems = Wealth::Instance().Gem();
  // Requests before the claim still reach the server; the claim and whatever follows it are
  // refused. The prize must then be shown as unclaimed and add no gems.
  stopAt = Config::URL_MESSAGE_RECEIVE;
  EnterPvp(*game);
  EXPECT_TRUE(game->IsVisible("PvpRankingRewardPopup.m_unclaimedObject"));
  EXPECT_EQ(Wealth::Instance().Gem(), gems);
  game->Tap("PvpRankingRewardPopup.OnClickOK");
  game->Tap("PvpStartPopup.onClickBack");
  game->WaitForScene("Game");

  // Both have to be cleared: isStopped stays set once tripped, and a remaining stopAt would trip
  // it again at the next claim.
  stopAt.clear();
  isStopped = false;
  EnterPvp(*game);
  EXPECT_EQ(game->Text("PvpRankUI.m_trophyLabel"), "1,100");
  const int rank = std::stoi(game->Text("PvpRankUI.m_valueLabel"));
  // Using the shown rank as the number of players too treats the player as the last one in the
  // ranking.
  EXPECT_EQ(Wealth::Instance().Gem(), gems + GemsForRank(rank, rank));
}

// A prize that the server no longer holds is not promised for the next time.
TEST_F(PvpWeekTest, AWeeklyRewardThatTheServerEndedIsNotPromisedAgain) {
  WinAMatchAndCloseTheWeek();
  ServerFaults faults;
  // Here the server does answer, but with a refusal, so the popup must say that the prize is gone
  // and not that it is kept.
  faults.AnswerWith(Config::URL_MESSAGE_RECEIVE, R"({"success":false,"code":7,"reason":"there is no such message"})");
  EnterPvp(*game);
  EXPECT_EQ(game->Text("PvpRankingRewardPopup.m_unclaimedObject"), LangPack::Get("PvpPrizeGone"));
  // The pictures are for looking at the line in several languages; no expectation reads them.
  for (const LangType language : {LangType::ENG, LangType::GER, LangType::KOR, LangType::THA}) {
    LangPack::ChangeLangType(language);
    game->Wait(0.5);
    game->Shot("/tmp/claims-undo/prize-" + std::to_string(static_cast<int>(language)) + ".png");
  }
}

TEST_F(PvpWeekTest, TheNewWeekStartsFromTheScoreThatTheServerHolds) {
  WinAMatchAndCloseTheWeek();

  EnterPvp(*game);
  EXPECT_THAT(game->Popups(), ElementsAre("PvpStartPopup", "PvpRankingRewardPopup"));
  // Set after entering, so the entry itself got the server's own answer. 870 is neither the old
  // week's 1,100 nor the new week's 1,000, so it can only have come from this reply, fetched after
  // the prize popup is closed.
  results["/user/info"] = JSONObject{{"score", 870}, {"nickName", "Redline"}};
  game->Tap("PvpRankingRewardPopup.OnClickOK");
  game->Wait(0.2);
  EXPECT_EQ(PvpManager::PVP_SCORE(), 870);
  EXPECT_EQ(game->Text("PvpMyTrophyUI"), "870");
}

TEST_F(PvpWeekTest, ALossRightAfterTheWeekEndedCountsFromTheNewWeeksScore) {
  StartInGarage(kFastDeck);
  // LoseAMatch races the slow deck, so the player needs those cars as well as the fast ones.
  for (const int kind : kSlowDeck) GiveRareCar(kind);
  SetOpponent(DeckText(kSlowDeck));
  EnterPvp(*game);
  RequestMatch(*game, kFastDeck);
  game->WaitForPopup(PopupType::PvpResultWinPopup, kLongestMatchSeconds);
  // Going back leads to the deck choice and not to the garage, so the game stays in PvP with the
  // score it already holds.
  game->Back();
  game->WaitForPopup(PopupType::PvpStartPopup);
  ASSERT_EQ(PvpManager::PVP_SCORE(), 1100);

  // The week ends while the player picks the next deck: the server starts them again at 1000.
  SetClock(kReset.AddHours(1));
  LoseAMatch();
  // Counting from the stale score would show 1,100 and 1,050 instead.
  ExpectTrophies("1,000", "950", "-50");
}

TEST_F(PvpWeekTest, TheWeeklyRewardWhoseReplyIsLostIsPaidOnce) {
  WinAMatchAndCloseTheWeek();

  const auto gems = Wealth::Instance().Gem();
  {
    // The block limits the fault to the first entry; the one after it must get its reply.
    ServerFaults faults;
    faults.mode = ServerFaults::Mode::Mute;
    faults.Affect(Config::URL_MESSAGE_RECEIVE);
    EnterPvp(*game);
    EXPECT_TRUE(game->IsVisible("PvpRankingRewardPopup.m_unclaimedObject"));
    EXPECT_EQ(game->Text("PvpRankingRewardPopup.m_unclaimedObject"),
              ServerFaults::DownAlert() + "\n" + LangPack::Get("GiftKept"));
    // Leaves time for a late alert to turn up before checking that there is none.
    game->Wait(0.5);
    EXPECT_FALSE(game->Alert()) << "the popup's own line says why, once";
    game->Tap("PvpRankingRewardPopup.OnClickOK");
    game->Tap("PvpStartPopup.onClickBack");
    game->WaitForScene("Game");
  }
  EnterPvp(*game);
  const int rank = std::stoi(game->Text("PvpRankUI.m_valueLabel"));
  EXPECT_EQ(Wealth::Instance().Gem(), gems + GemsForRank(rank, rank));
  game->Tap("PvpRankingRewardPopup.OnClickOK");
  game->Tap("PvpStartPopup.onClickBack");
  game->WaitForScene("Game");

  // A restart drops what the game held in memory, so the missing prize popup and the unchanged
  // gems rest on what was stored.
  RestartInGarage();
  EnterPvp(*game);
  EXPECT_THAT(game->Popups(), ElementsAre("PvpStartPopup"));
  EXPECT_EQ(Wealth::Instance().Gem(), gems + GemsForRank(rank, rank));
}

TEST_F(PvpWeekTest, OnlyTheRankingShowsItsCloseButtonOverTheEntry) {
  StartInGarage();
  Show(PopupType::PvpEnterPopup);
  // Asserted first, so that the later check proves the button was hidden by the ranking and not
  // absent from the start. The entry popup stays open underneath and must get its button back.
  ASSERT_TRUE(game->IsVisible("PvpEnterPopup/Close"));
  game->Tap("PvpEnterPopup.onClickRanking");
  game->WaitForPopup(PopupType::PvpRankingPopup);
  EXPECT_FALSE(game->IsVisible("PvpEnterPopup/Close"));
  game->Tap("PvpRankingPopup/Close");
  game->Wait(0.5);
  EXPECT_THAT(game->Popups(), ElementsAre("PvpEnterPopup"));
  EXPECT_TRUE(game->IsVisible("PvpEnterPopup/Close"));
}

TEST_F(PvpWeekTest, TheRankingIsReusedForThreeMinutesAndOutlastsTheServer) {
  StartInGarage();
  const JSONObject first{{"rank", 1}, {"nickName", "Ada"}, {"score", std::vector{1300.0}}};
  // Ranks 1 and 3 are given and 2 is left out, to see how the list treats a gap.
  results["/pvp/ranking"] = JSONObject{{"myRanking", first}, {"ranking", JsonList{first, JSONObject{{"rank", 3}}}}};
  const auto requestsAfterOpening = [&] {
    Show(PopupType::PvpEnterPopup);
    game->Tap("PvpEnterPopup.onClickRanking");
    game->WaitForPopup(PopupType::PvpRankingPopup);
    return Sent(Config::URL_PVP_RANKING).size();
  };
  // The counts are running totals: the second opening adds no request, so it reuses the first
  // answer. After 181 seconds, just over three minutes, a new one goes out.
  EXPECT_EQ(requestsAfterOpening(), 1u);
  EXPECT_EQ(requestsAfterOpening(), 1u);
  game->DeviceClock().Advance(TimeSpan::FromSeconds(181));
  // Refuses everything from here on. The handler records a request before it refuses it, so the
  // failed attempt still raises the count to 2, while the list shown is the earlier one.
  isStopped = true;
  EXPECT_EQ(requestsAfterOpening(), 2u);
  EXPECT_EQ(game->Text("PvpRankingCell#0"), "1");
  EXPECT_FALSE(game->IsVisible("PvpRankingCell#1.m_rankUI")) << "nobody is second";
}

TEST_F(PvpWeekTest, TheBestBandIsListedFirst) {
  StartInGarage();
  Show(PopupType::PvpRankingRewardInfoPopup);
  // Rank 1 among 1 player selects the best band; the count then checks that every band in the
  // table has a cell.
  EXPECT_EQ(game->Text("PvpRankingInfoCell.m_nameLabel"), PvpRankingRewardTable::GetData(1, 1)->name());
  EXPECT_EQ(VisibleComponents(*ComponentType::Named("PvpRankingInfoCell")).size(),
            PvpRankingRewardTable::Datas().size());
}

TEST_F(PvpWeekTest, TheGameUploadsTheOpponentsThatTheBuildGivesANewServer) {
  StartInGarage();
  // Emptying the list first proves that the opponents found later come from the upload.
  TQUtil::DeletePvpNpcs();
  game->Wait(0.1);
  PvpManager::Instance().GetPvpRanking([] {});
  game->Wait(0.1);
  EXPECT_THAT(PvpManager::Instance().Ranking, testing::IsEmpty());

  TQUtil::CreatePvpNpcs();
  game->Wait(0.1);
  // The build leaves out the upgrades' "Rate", which no reader uses.
  const auto withoutRates = [](const JSONObject& npc) {
    // The deck is JSON text inside the row, and its "Buff" is JSON text again, so each layer is
    // parsed before the rates can be removed. Only the four fields listed here are compared.
    JSONObject deck(npc.GetString("pvpInfo"));
    auto upgrades = JSONObject::Deserialize(deck.GetString("Buff")).Objects();
    for (JSONObject& upgrade : upgrades) upgrade.Remove("Rate");
    deck.Set("Buff", upgrades);
    return JSONObject::Serialize(JsonList{npc.GetString("uid"), npc.GetString("nickName"), npc.GetInt("score"), deck});
  };
  const auto uploaded = Sent(Config::URL_PVP_CREATE_NPC).at(0).GetJSONList("npcs").value();
  const auto built = JSONObject(Assets::Instance().Read("server/pvp-npcs.json").value()).GetJSONList("npcs").value();
  // An assertion, because the loop indexes the uploaded rows by the number of built ones.
  ASSERT_EQ(uploaded.size(), built.size());
  for (std::size_t row = 0; row < built.size(); ++row) EXPECT_EQ(withoutRates(uploaded[row]), withoutRates(built[row]));

  // A deck written out and read back must keep the same car in its third leg.
  const CarDeck deck = TQUtil::DeserializePvpInfoB(built.back().GetString("pvpInfo"), true).Cars;
  EXPECT_EQ(TQUtil::DeserializePvpInfo(TQUtil::CreatePvpInfo(deck, nullptr), true).at(2)->Data, deck.at(2)->Data);
}

/// Two installations that take turns on one standalone server, which runs here so that its clock can be set.
class SharedServerTest : public PvpWeekTest {
 protected:
  SharedServerTest() {
    m_server.ShareBetweenThreads();
    // Port 0 lets the system pick a free port, so the address is known only after the listener
    // exists. It goes into the options before PlayAs starts a game with them.
    listener.emplace(m_server, "127.0.0.1", 0, std::nullopt);
    options.settings.serverUrl = listener->Url();
  }

  // Each nickname has its own data folder, so playing as "Hare" again resumes that installation
  // with its cars; new ones are passed only on the first visit.
  void PlayAs(const std::string& nickname, const std::vector<int>& newCars = {}) {
    options.dataDir = m_homes / nickname;
    Restart();
    StartInGarage(newCars, nickname);
  }

  // Atomic because the server may read it from another thread while the test sets it. It is
  // declared before the server, whose clock reads it.
  std::atomic<std::int64_t> serverTime = options.now.UnixMilliseconds();

 private:
  DataFolder m_homes;
  // The fixed dice take chance out of the server's choices. The database lies in m_homes, which
  // must therefore be declared first and outlive the server.
  server::GameServer m_server{
      m_homes / "server.db", {}, {.clock = [this] { return serverTime.load(); }, .dice = [](int) { return 0; }}};

 protected:
  // Declared last so that it is destroyed before the server it serves; optional so that a test can
  // stop it midway.
  std::optional<server::HttpServer> listener;
};

TEST_F(SharedServerTest, TwoGamesRaceEachOtherAndGetTheirWeeklyRewardOnce) {
  PlayAs("Hare", kFastDeck);
  EnterPvp(*game);
  RequestMatch(*game, kFastDeck);
  EXPECT_EQ(game->Alert(), LangPack::Get("PvpFindEnemyFailDesc")) << "nobody else is there yet";

  PlayAs("Tortoise", kSlowDeck);
  EnterPvp(*game);
  RequestMatch(*game, kSlowDeck);
  // Hare's game is no longer running, so Tortoise races the deck that the server kept.
  game->WaitForPopup(PopupType::PvpResultFailPopup, kLongestMatchSeconds);
  EXPECT_EQ(game->Text("PvpPlayInfoUI#1.m_nicknameLabel"), "Hare");

  PlayAs("Hare");
  EnterPvp(*game);
  RequestMatch(*game, kFastDeck);
  game->WaitForPopup(PopupType::PvpResultWinPopup, kLongestMatchSeconds);
  EXPECT_EQ(game->Text("PvpPlayInfoUI#1.m_nicknameLabel"), "Tortoise");

  // Each player taps the other's row and must see the first car of the other's deck: Hare finds 14
  // in row 1, Tortoise finds 54 in row 0.
  for (const auto& [player, otherRow, otherCar] :
       {std::tuple{"Hare", "#1", kSlowDeck[0]}, {"Tortoise", "#0", kFastDeck[0]}}) {
    PlayAs(player);
    Show(PopupType::PvpEnterPopup);
    game->Tap("PvpEnterPopup.onClickRanking");
    game->WaitForPopup(PopupType::PvpRankingPopup);
    EXPECT_EQ(game->Text("PvpRankUI#0.m_nickNameLabel"), "Hare");
    EXPECT_EQ(game->Text("PvpRankUI#1.m_nickNameLabel"), "Tortoise");
    game->Tap(std::string("PvpRankingCell") + otherRow);
    game->WaitForPopup(PopupType::PvpUserInfoPopup);
    EXPECT_EQ(Select("PvpUserInfoPopup.m_deckCarUIs#0").Get<CarUI>()->Car()->Data->id, otherCar);
  }

  // Only the server's clock is moved, so the week ends by its time.
  serverTime = kReset.AddHours(1).UnixMilliseconds();
  for (const auto& [player, rank] : {std::pair{"Hare", 1}, {"Tortoise", 2}}) {
    PlayAs(player);
    const auto gems = Wealth::Instance().Gem() + GemsForRank(rank, 2);
    EnterPvp(*game);
    EXPECT_THAT(game->Popups(), ElementsAre("PvpStartPopup", "PvpRankingRewardPopup"));
    game->Tap("PvpRankingRewardPopup.OnClickOK");
    EXPECT_EQ(Wealth::Instance().Gem(), gems);
    EXPECT_EQ(game->Text("PvpMyTrophyUI"), "1,000");

    // Starts again from the same folder: the prize must neither appear nor be paid a second time.
    PlayAs(player);
    EnterPvp(*game);
    EXPECT_THAT(game->Popups(), ElementsAre("PvpStartPopup"));
    EXPECT_EQ(Wealth::Instance().Gem(), gems);
  }

  // Neither a network that is gone nor a server that has stopped strands the player after a race.
  Wealth::Instance().AddPvpTicket(2);
  // The lost network comes first because it can be restored for the next pass, while the listener,
  // once reset, is not started again. The player is still Tortoise, hence the slow deck.
  for (const bool isNetworkGone : {true, false}) {
    Device::Instance().forcedReachability = true;
    RequestMatch(*game, kSlowDeck);
    // Finding an opponent needs the server, so the connection is cut only once the race is
    // running.
    game->WaitUntil([] { return Visible<PvpGameLayer>().isPlay(); });
    Device::Instance().forcedReachability = !isNetworkGone;
    if (!isNetworkGone) listener.reset();
    game->WaitForPopup(PopupType::PvpStartPopup, kLongestMatchSeconds);
    // Unsent, the result is gone; sent to a server that stopped, it waits to be sent again.
    EXPECT_EQ(game->Alert(), isNetworkGone
                                 ? LangPack::Get("PvpResultNotSent")
                                 : LangPack::Get("WarningServerConnectDesc") + "\n" + LangPack::Get("PvpResultKept"));
  }
  game->Tap("PvpStartPopup.onClickBack");
  game->WaitForScene("Game");
}

}  // namespace
}  // namespace torqlet
