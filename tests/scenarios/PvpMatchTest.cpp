
/*
 * Plays whole PvP matches against a scripted server and checks races, scores, tickets, badges and
 * what the player is told when a request fails. A usual test starts in the garage with a deck,
 * sets the opponent, enters PvP, requests a match and waits for the green light or the result
 * popup. Entries in "results" replace the server's answers by path, ServerFaults disturbs requests
 * while it is in scope, and stopAt stops the server at a given request. A result that got no
 * usable answer can wait in GiftClaims, so several tests restart the game or race again to see it
 * paid exactly once. Opponent, answers and faults must be in place before the step that sends the
 * request.
 */
#include "data/records/Car.h"
#include "data/tables/ConfigTable.h"
#include "engine/core/Random.h"
#include "engine/widgets/Label.h"
#include "framework/lang/LangPack.h"
#include "game/race/BezierFollow.h"
#include "game/race/CarObject.h"
#include "game/race/TrackObject.h"
#include "modes/pvp/PvpManager.h"
#include "modes/pvp/race/PvpGameLayer.h"
#include "player/online/GiftClaims.h"
#include "tests/scenarios/PvpScenario.h"
#include "tools/drive/game/ServerFaults.h"

namespace torqlet {
namespace {

using testing::ElementsAre;

class PvpMatchTest : public PvpScenario {
 protected:
  // A popup that has gone does not yet mean that the race runs, so tests that look at the race
  // itself wait for this.
  void WaitForGreen() {
    game->WaitUntil([] { return Visible<PvpGameLayer>().isPlay(); });
  }

  void LeaveBy(std::string_view button) {
    game->Tap(button);
    game->WaitForScene("Game");
  }
};

TEST_F(PvpMatchTest, AWinFromTheGarageAndBack) {
  // Saved before the game reaches the garage, so that the time attack entry is already open there.
  Preferences::Instance().SetInt(Config::SAVE_TIME_ATTACK_OPEN_KEY, 1);
  StartInGarage(kFastDeck);
  SetOpponent(DeckText(kSlowDeck));
  // The button may be folded into the drop-down menu, which then has to be opened first.
  if (!game->IsVisible("GameUI.onClickTimeAttack")) game->Tap("GameUI.onClickDropDown");
  game->Wait(0.4);
  game->Tap("GameUI.onClickTimeAttack");
  game->WaitForPopup(PopupType::TimeAttackEnterPopup);
  game->Tap("TimeAttackEnterPopup.onClickPvp");
  game->WaitForPopup(PopupType::PvpEnterPopup);
  game->Tap("PvpEnterPopup.onClickEnter");
  game->WaitForPopup(PopupType::PvpStartPopup);
  EXPECT_EQ(game->Text("PvpMyTrophyUI"), "1,000");

  const auto tickets = Wealth::Instance().PvpTicket();
  RequestMatch(*game, kFastDeck);
  EXPECT_EQ(Wealth::Instance().PvpTicket(), tickets - 1);
  WaitForGreen();
  // The name contains a colour tag, and it must appear as typed: with markup off, an opponent
  // cannot colour the label.
  EXPECT_EQ(game->Text("PvpPlayInfoUI#1.m_nicknameLabel"), "[ff0000]Riv");
  EXPECT_FALSE(Select("PvpPlayInfoUI#1.m_nicknameLabel").Get<Label>()->markup);

  // What happens on the way, each at the player's lap count at which it first shows.
  std::vector<std::string> events;
  const auto note = [&](const std::string& what) {
    // Matches by prefix, so an event is kept just once, with the lap of its first showing: after
    // "leads @ Lap 0/6", leading on lap 3 adds nothing. No event name here may therefore be the
    // beginning of another.
    if (std::ranges::any_of(events, [&](const auto& event) { return event.starts_with(what); })) return;
    events.push_back(what + " @ " + game->Text("PvpPlayInfoUI.m_lapLabel"));
  };
  game->WaitUntil(
      [&] {
        for (Component* component : VisibleComponents(CarObject::StaticType())) {
          const auto& object = static_cast<CarObject&>(*component);
          const std::string kind = std::to_string(object.Car()->Data->id);
          // Distance tells a driving car from one that waits for its leg. The opponent's cars are
          // left out, since their kinds would mix with the player's.
          if (!object.Car()->isEnemy) note(kind + (object.BezierFollow().Mileage() > 0 ? " drives" : " waits"));
        }
        if (game->IsVisible("PvpLapEffectManager.m_lapLabel"))
          note("banner " + game->Text("PvpLapEffectManager.m_lapLabel"));
        else if (game->IsVisible("PvpLapEffectManager.m_textLabel"))
          note(game->Text("PvpLapEffectManager.m_textLabel"));
        if (game->IsVisible("PvpPlayInfoUI.m_rank1stObject")) note("leads");
        if (game->IsVisible("FlagUI")) note("flag");
        return !Visible<PvpGameLayer>().isPlay();
      },
      kLongestMatchSeconds);
  // A superset, so further events do not fail the test. The laps show the handover between cars:
  // 57 waits from the start and drives from "Lap 1/6", and 65 is seen waiting at "Lap 2/6" and
  // driving at "Lap 3/6".
  EXPECT_THAT(events, testing::IsSupersetOf({"54 drives @ Lap 0/6", "leads @ Lap 0/6", "57 waits @ Lap 0/6",
                                             "57 drives @ Lap 1/6", "65 waits @ Lap 2/6", "65 drives @ Lap 3/6",
                                             "banner 3 @ Lap 3/6", "banner 2 @ Lap 4/6", "Final lap! @ Lap 5/6",
                                             "flag @ Lap 5/6"}));

  game->WaitForPopup(PopupType::PvpResultWinPopup);
  EXPECT_EQ(game->Text("PvpTrophyUI.m_preScoreLabel"), "1,000");
  EXPECT_EQ(game->Text("PvpTrophyUI.m_currentScoreLabel"), "1,100");
  EXPECT_EQ(game->Text("PvpResultWinPopup.m_recordLabel"), game->Text("PvpGameUI.m_playTimeLabel"));
  // A first win is no streak yet, so the badges below are the plain win reward.
  EXPECT_FALSE(game->IsVisible("PvpResultWinPopup.m_winningStreakObject"));
  EXPECT_EQ(Badges(), ConfigTable::Get().PvpRewardNightmareTeamBadgeWin);
  LeaveBy("PvpResultWinPopup.onClickExit");
}

TEST_F(PvpMatchTest, ALossAndThenAWinWhoseStreakBonusIsCapped) {
  // Refers to the function, not to a table, which is why every use below is a call.
  const auto& config = ConfigTable::Get;
  StartInGarage(kSlowDeck);
  // The match after the loss is raced with the fast deck, so its cars have to be owned as well.
  for (const int kind : kFastDeck) GiveRareCar(kind);
  EnterPvp(*game);
  LoseAMatch();
  EXPECT_EQ(game->Text("PvpTrophyUI.m_varScoreLabel"), "-50");
  EXPECT_EQ(PvpManager::PVP_SCORE(), 950);
  EXPECT_EQ(Badges(), config().PvpRewardNightmareTeamBadgeLose);

  game->Back();
  game->WaitForPopup(PopupType::PvpStartPopup);
  SetOpponent(DeckText(kSlowDeck));
  // The streak lies three above the cap, so an uncapped bonus would give a different number.
  results["/pvp/result"] = JSONObject{{"score", 1050}, {"winningStreak", config().PvpMaxWinningStreakRewardCount + 3}};
  RequestMatch(*game, kFastDeck);
  game->WaitForPopup(PopupType::PvpResultWinPopup, kLongestMatchSeconds);
  // The first win of a streak earns no bonus, hence the cap minus one. With a cap of 5 and 10
  // badges per win, a streak of 8 pays (5 - 1) * 10 = 40, not 70.
  const int bonus = (config().PvpMaxWinningStreakRewardCount - 1) * config().PvpWinningStreakRewardBadge;
  EXPECT_EQ(game->Text("PvpResultWinPopup.m_winningStreakValueLabel"), std::to_string(bonus));
  EXPECT_EQ(Badges(), config().PvpRewardNightmareTeamBadgeLose + config().PvpRewardNightmareTeamBadgeWin + bonus);
}

TEST_F(PvpMatchTest, ALossShowsTheScoreThatTheServerHeldBefore) {
  StartInGarage(kSlowDeck);
  for (const int kind : kFastDeck) GiveRareCar(kind);
  // A loss costs no more than a player has.
  results["/user/info"] = JSONObject{{"score", 30}, {"nickName", "Redline"}};
  results["/pvp/result"] = JSONObject{{"score", 0}, {"winningStreak", 0}};
  EnterPvp(*game);
  LoseAMatch();
  // The change is the difference between the two server scores, 0 - 30, and not the usual -50.
  ExpectTrophies("30", "0", "-30");
}

// A server that gives only the new score, moved by something else since the game last asked.
TEST_F(PvpMatchTest, ALossNeverReadsAsAGain) {
  StartInGarage(kSlowDeck);
  for (const int kind : kFastDeck) GiveRareCar(kind);
  // The player enters with 1,000, so a plain difference would read as a gain of 184. The popup
  // instead works back from the new score with the usual loss: 1,184 + 50 = 1,234.
  results["/pvp/result"] = JSONObject{{"score", 1184}, {"winningStreak", 0}};
  EnterPvp(*game);
  LoseAMatch();
  ExpectTrophies("1,234", "1,184", "-50");
}

TEST_F(PvpMatchTest, EqualDecksFinishWithinOnePercentOnEveryTrack) {
  StartInGarage(kSlowDeck);
  SetOpponent(DeckText(kSlowDeck));
  // Three matches are played in one visit, and each costs a ticket.
  Wealth::Instance().AddPvpTicket(3);
  EnterPvp(*game);
  for (const int track : {7, 8, 9}) {
    // Fixes the next random draw, which picks the track. The assertion on the track ID below
    // catches a draw that went to something else.
    ScriptedRandom::Install().QueueIntegers({track});
    RequestMatch(*game, kSlowDeck);
    WaitForGreen();
    const PvpGameLayer& layer = Visible<PvpGameLayer>();
    ASSERT_EQ(layer.SelectTrackObject()->ID, track);
    game->WaitUntil([&] { return !layer.isPlay(); }, kLongestMatchSeconds);

    ASSERT_EQ(VisibleComponents(CarObject::StaticType()).size(), 2u);
    const CarObject &one = Visible<CarObject>(0), &other = Visible<CarObject>(1);
    // Both sides must be on the same leg at the end, or their mileages would not be comparable.
    ASSERT_EQ(one.Car()->Data, other.Car()->Data);
    // Mileage counts route sections, so this is the length of the whole race. A track of 10
    // sections over 6 laps gives 60, and the cars may finish 0.6 apart.
    const int sections = layer.SelectTrackObject()->GetRouteCount() * Config::CONST_MAX_PVP_TOTAL_GOAL;
    EXPECT_NEAR(one.BezierFollow().Mileage(), other.BezierFollow().Mileage(), sections * 0.01) << "track " << track;

    game->Wait(1);
    game->Tap("PvpResultPopup.onClickRetry");
    game->WaitForPopup(PopupType::PvpStartPopup);
  }
}

TEST_F(PvpMatchTest, APaidMatchIsNotBackedOutOf) {
  StartInGarage(kSlowDeck);
  EnterPvp(*game);
  RequestMatch(*game, kSlowDeck);
  // Back has to be pressed while the popup is still listed, or the test would not reach the case
  // it is about.
  ASSERT_THAT(game->Popups(), ElementsAre("PvpStartPopup")) << "it is still sliding away";
  game->Back();
  WaitForGreen();
}

TEST_F(PvpMatchTest, TheLanesOnlyAdvanceAndShowTheWinnerInFront) {
  StartInGarage(kFastDeck);
  SetOpponent(DeckText(kSlowDeck));
  EnterPvp(*game);
  RequestMatch(*game, kFastDeck);
  WaitForGreen();
  // The markers are looked up once and read through these pointers during the whole race.
  const SceneObject* markers[] = {&Select("RaceLaneUI#0.m_marker"), &Select("RaceLaneUI#1.m_marker")};
  float reached[] = {0, 0};
  const auto isOver = [&] {
    for (const int side : {0, 1}) {
      // Runs at each poll, so a marker that slips back between two polls fails even if it recovers
      // later.
      EXPECT_GE(markers[side]->position.x, reached[side]) << "side " << side;
      reached[side] = markers[side]->position.x;
    }
    return !Visible<PvpGameLayer>().isPlay();
  };
  game->WaitUntil(isOver, kLongestMatchSeconds);
  // The loser has to move too, otherwise the comparison below would pass with a marker that stands
  // still.
  EXPECT_GT(reached[1], 0);
  EXPECT_GT(reached[0], reached[1]);
}

TEST_F(PvpMatchTest, ARacerDrivesOneLegAndAMatchNeedsThree) {
  StartInGarage({14, 24, 17});
  EnterPvp(*game);
  // The cover marks a car that the present picks rule out.
  const auto isCovered = [&] { return game->IsVisible("PvpStartInventoryCell#1.m_coverObject"); };
  RequestMatch(*game, {17, 14});
  EXPECT_EQ(game->Alert(), LangPack::Get("AlertWarningLackDeckCar")) << "two cars do not start, and say so";
  EXPECT_TRUE(isCovered());
  EXPECT_FALSE(game->IsVisible("PvpStartInventoryCell#0.m_coverObject"));
  // The deck is checked before anything goes to the server.
  EXPECT_THAT(Sent(Config::URL_SET_PVPINFO), testing::IsEmpty());

  // Picking 14 a second time takes it back, which lifts the cover that its first pick had put on
  // the other car.
  PickCars(*game, {14});
  EXPECT_FALSE(isCovered());
  game->Back();
  game->WaitForScene("Game");
}

TEST_F(PvpMatchTest, NoTicketIsSpentWithoutAnOpponentWhoCanRace) {
  StartInGarage(kSlowDeck);
  EnterPvp(*game);
  const auto tickets = Wealth::Instance().PvpTicket();
  results["/pvp/findEnemy"] = JSONObject{{"enemys", JsonList{}}};
  RequestMatch(*game, kSlowDeck);
  EXPECT_EQ(game->Alert(), LangPack::Get("PvpFindEnemyFailDesc"));
  const auto searches = Sent(Config::URL_FIND_ENEMY);
  const auto& windows = ConfigTable::Get().PvpMatchScores;
  // An empty answer makes the game try the next score window, so there is one search per entry of
  // PvpMatchScores.
  ASSERT_EQ(searches.size(), windows.size());
  for (std::size_t i = 0; i < windows.size(); ++i) {
    // The window lies around the player's 1,000 and stops at zero: a width of 300 asks for 700 to
    // 1300, a width of 1200 for 0 to 2200.
    EXPECT_EQ(searches[i].GetInt("minScore"), std::max(0, 1000 - windows[i]));
    EXPECT_EQ(searches[i].GetInt("maxScore"), 1000 + windows[i]);
  }

  std::string gapped = DeckText(kSlowDeck);
  // Renames the first leg's key from "1" to "7", leaving a deck with three known cars but a gap in
  // its order.
  gapped.replace(gapped.find("\"1\""), 3, "\"7\"");
  // In turn: broken JSON, two cars instead of three, a car that does not exist, and the gap.
  for (const std::string& deck : {std::string("{"), DeckText({14, 17}), DeckText({14, 17, 404}), gapped}) {
    SetOpponent(deck);
    // The cars picked for the first request are still in the deck, so none are picked here.
    RequestMatch(*game, {});
    game->Wait(0.5);
    EXPECT_THAT(game->Popups(), ElementsAre("PvpStartPopup")) << deck;
  }
  EXPECT_EQ(Wealth::Instance().PvpTicket(), tickets);
  EXPECT_THAT(Sent(Config::URL_PVP_START), testing::IsEmpty());
}

TEST_F(PvpMatchTest, WithoutATicketAWholeVideoPays) {
  StartInGarage(kSlowDeck);
  EnterPvp(*game);
  while (Wealth::Instance().UsePvpTicket(1)) continue;
  EXPECT_EQ(game->Text("PvpTicketUI.m_valueLabel"), "0/6");
  PickCars(*game, kSlowDeck);
  // The pause after the card appears gives the video time to start before it is aborted or
  // watched.
  const auto askForVideo = [&] {
    game->Tap("PvpStartPopup.onClickStart");
    game->WaitUntil([&] { return game->IsVisible("AdvertCard"); });
    game->Wait(0.5);
  };
  askForVideo();
  game->AbortAdvert();
  game->Wait(0.5);
  EXPECT_THAT(Sent(Config::URL_PVP_START), testing::IsEmpty());

  askForVideo();
  game->WatchAdvert();
  // The ticket count is still zero, so the race can only have been paid for by the video.
  WaitForGreen();
}

TEST_F(PvpMatchTest, AStartThatFailsSpendsNothingAndSaysWhy) {
  StartInGarage(kSlowDeck);
  SetOpponent(DeckText(kSlowDeck));
  EnterPvp(*game);
  const auto tickets = Wealth::Instance().PvpTicket();
  ServerFaults faults;
  // Limits the fault to the start request, so the requests before it still succeed and the alert
  // belongs to the start.
  faults.Affect(Config::URL_PVP_START);
  PickCars(*game, kSlowDeck);
  for (const auto& [mode, alert] : {std::pair{ServerFaults::Mode::Refusing, LangPack::Get("PvpStartFailDesc")},
                                    {ServerFaults::Mode::Down, std::string(ServerFaults::DownAlert())}}) {
    faults.mode = mode;
    // The second tap shows that the button works again after a failure and that the message comes
    // back.
    for (int tap = 0; tap < 2; ++tap) {
      game->Tap("PvpStartPopup.onClickStart");
      game->WaitUntil([&] { return !game->IsBusy(); });
      game->Wait(0.1);
      EXPECT_EQ(game->Alert(), alert);
    }
    EXPECT_EQ(Wealth::Instance().PvpTicket(), tickets);
  }
  faults.mode = ServerFaults::Mode::Working;
  // The server works in this mode, but its reply is replaced by a refusal whose code has a message
  // of its own.
  faults.rewrite = [](std::string) { return std::string(R"({"success":false,"code":11})"); };
  game->Tap("PvpStartPopup.onClickStart");
  game->WaitUntil([&] { return !game->IsBusy(); });
  game->Wait(0.1);
  EXPECT_EQ(game->Alert(), LangPack::Get("ServerRefusedFull"));
  EXPECT_EQ(Wealth::Instance().PvpTicket(), tickets);
  // Cleared so that the cases below are decided by the mode alone.
  faults.rewrite = {};

  // A video is watched before the start is asked, so a failed start gives a ticket for it.
  while (Wealth::Instance().UsePvpTicket(1)) continue;
  faults.mode = ServerFaults::Mode::Refusing;
  game->Tap("PvpStartPopup.onClickStart");
  game->WaitUntil([&] { return game->IsVisible("AdvertCard"); });
  game->WatchAdvert();
  game->WaitUntil([&] { return !game->IsBusy(); });
  game->Wait(0.1);
  EXPECT_EQ(game->Text("PvpTicketUI.m_valueLabel"), "1/6");

  faults.mode = ServerFaults::Mode::Working;
  // The ticket given for the video pays for this start, so no advert is awaited and the count ends
  // at zero.
  game->Tap("PvpStartPopup.onClickStart");
  WaitForGreen();
  EXPECT_EQ(Wealth::Instance().PvpTicket(), 0);
}

// The transport sends a request again by itself when a reused connection closes before its reply.
TEST_F(PvpMatchTest, AResultThatArrivesTwiceIsCountedAndPaidOnce) {
  StartInGarage(kFastDeck);
  SetOpponent(DeckText(kSlowDeck));
  EnterPvp(*game);
  ServerFaults faults;
  faults.mode = ServerFaults::Mode::Resent;
  RequestMatch(*game, kFastDeck);
  game->WaitForPopup(PopupType::PvpResultWinPopup, kLongestMatchSeconds);
  // Counting the result twice would show 1,200 here.
  EXPECT_EQ(game->Text("PvpTrophyUI.m_currentScoreLabel"), "1,100");
  EXPECT_EQ(Badges(), ConfigTable::Get().PvpRewardNightmareTeamBadgeWin);
}

TEST_F(PvpMatchTest, AResultWhoseReplyIsLostIsPaidOnceAnswered) {
  StartInGarage(kFastDeck);
  SetOpponent(DeckText(kSlowDeck));
  EnterPvp(*game);
  {
    ServerFaults faults;
    // The request reaches the server and is counted, but the game does not hear the answer.
    faults.mode = ServerFaults::Mode::Mute;
    faults.Affect(Config::URL_PVP_RESULT);
    RequestMatch(*game, kFastDeck);
    game->WaitUntil([&] { return !Sent(Config::URL_PVP_RESULT).empty(); }, kLongestMatchSeconds);
    game->WaitForPopup(PopupType::PvpStartPopup);
    game->Wait(0.2);
    // Two lines: why the request failed, and that the result is kept.
    EXPECT_EQ(game->Alert(), ServerFaults::DownAlert() + "\n" + LangPack::Get("PvpResultKept"));
    EXPECT_EQ(Badges(), 0);
  }
  // The faults ended with the block, so the first restart gets its answer and is paid. The second
  // shows that the same result is not paid again.
  for (int start = 0; start < 2; ++start) {
    game->Step();
    Restart();
    game->SkipToGarage();
    game->Wait(0.1);
    EXPECT_EQ(Badges(), ConfigTable::Get().PvpRewardNightmareTeamBadgeWin) << "start " << start;
  }
  EnterPvp(*game);
  // The server counted the match once, although it was asked more than once.
  EXPECT_EQ(game->Text("PvpMyTrophyUI"), "1,100");
}

// The server counts a result against the match started before it, so a result kept from the last race goes out
// before the next one starts.
TEST_F(PvpMatchTest, AResultKeptInTheLobbyIsCountedBeforeTheNextRaceStarts) {
  const auto& config = ConfigTable::Get;
  StartInGarage(kFastDeck);
  SetOpponent(DeckText(kSlowDeck));
  EnterPvp(*game);
  // The server stops at the result itself, so unlike a lost reply this match is not counted yet.
  stopAt = Config::URL_PVP_RESULT;
  RequestMatch(*game, kFastDeck);
  game->WaitUntil([&] { return isStopped; }, kLongestMatchSeconds);
  game->WaitForPopup(PopupType::PvpStartPopup);
  game->Wait(0.2);
  EXPECT_EQ(game->Alert(), ServerFaults::DownAlert() + "\n" + LangPack::Get("PvpResultKept"));
  stopAt.clear();
  isStopped = false;
  const auto tickets = Wealth::Instance().PvpTicket();
  {
    ServerFaults faults;
    faults.mode = ServerFaults::Mode::Down;
    faults.Affect(Config::URL_PVP_RESULT);
    RequestMatch(*game, kFastDeck);
    game->Wait(0.2);
    EXPECT_EQ(game->Alert(), ServerFaults::DownAlert() + "\n" + LangPack::Get("PvpResultKept"));
    // The one start belongs to the first race. While the kept result cannot be delivered, no
    // second start goes out and no ticket is spent.
    EXPECT_EQ(Sent(Config::URL_PVP_START).size(), 1u);
    EXPECT_EQ(Wealth::Instance().PvpTicket(), tickets);
  }
  // The cars are still picked from the request that was held back, so the button alone is enough.
  game->Tap("PvpStartPopup.onClickStart");
  game->WaitForPopup(PopupType::PvpResultWinPopup, kLongestMatchSeconds);
  // Starting from 1,100 shows that the kept result was counted before this race.
  ExpectTrophies("1,100", "1,200", "100");
  EXPECT_EQ(Wealth::Instance().PvpTicket(), tickets - 1);
  // Two wins, plus one streak bonus for the second.
  EXPECT_EQ(Badges(), 2 * config().PvpRewardNightmareTeamBadgeWin + config().PvpWinningStreakRewardBadge);
  EXPECT_TRUE(GiftClaims::Instance().IsEmpty());
  LeaveBy("PvpResultWinPopup.onClickExit");
  // Going back to the garage must not pay the settled result again.
  EXPECT_EQ(Badges(), 2 * config().PvpRewardNightmareTeamBadgeWin + config().PvpWinningStreakRewardBadge);
}

// A server that has no match to count, as one that lost its own state, ends the claim: asking again would not change
// it.
TEST_F(PvpMatchTest, AResultThatTheServerCannotCountIsNotAskedAgain) {
  StartInGarage(kFastDeck);
  SetOpponent(DeckText(kSlowDeck));
  EnterPvp(*game);
  ServerFaults faults;
  faults.AnswerWith(Config::URL_PVP_RESULT, R"({"success":false,"code":10,"reason":"no match has been started"})");
  RequestMatch(*game, kFastDeck);
  game->WaitUntil([&] { return !Sent(Config::URL_PVP_RESULT).empty(); }, kLongestMatchSeconds);
  game->WaitForPopup(PopupType::PvpStartPopup);
  game->Wait(0.2);
  EXPECT_EQ(game->Alert(), LangPack::Get("PvpResultNotSent"));
  // The claim is dropped, so a later start of the game has nothing to send again.
  EXPECT_TRUE(GiftClaims::Instance().IsEmpty());
  EXPECT_EQ(Badges(), 0);
}

// A result that the server holds under its token, for a request that it served, waits and is paid as it was served.
// No start can change what the server counted, so it holds back none.
TEST_F(PvpMatchTest, AResultRefusedAsABadRequestWaitsAndIsPaidOnceAnswered) {
  const auto& config = ConfigTable::Get;
  StartInGarage(kFastDeck);
  SetOpponent(DeckText(kSlowDeck));
  EnterPvp(*game);
  {
    ServerFaults faults;
    faults.AnswerWith(Config::URL_PVP_RESULT, R"({"success":false,"code":4,"reason":"another request"})");
    RequestMatch(*game, kFastDeck);
    game->WaitUntil([&] { return !Sent(Config::URL_PVP_RESULT).empty(); }, kLongestMatchSeconds);
    game->WaitForPopup(PopupType::PvpStartPopup);
    game->Wait(0.2);
    EXPECT_EQ(game->Alert(), LangPack::Get("ServerRefusedError") + "\n" + LangPack::Get("PvpResultKept"));
    EXPECT_EQ(Badges(), 0);
    // Unlike a result that the server has not counted, this one does not hold back the next start.
    RequestMatch(*game, kFastDeck);
    WaitForGreen();
  }
  // The fault ended after the green light, so the result of this second race is answered normally.
  game->WaitForPopup(PopupType::PvpResultWinPopup, kLongestMatchSeconds);
  ExpectTrophies("1,100", "1,200", "100");
  // The second race is paid, but the first result still waits until the restart below asks for it
  // again.
  EXPECT_FALSE(GiftClaims::Instance().IsEmpty());
  RestartInGarage();
  EXPECT_EQ(Badges(), 2 * config().PvpRewardNightmareTeamBadgeWin + config().PvpWinningStreakRewardBadge);
  EXPECT_TRUE(GiftClaims::Instance().IsEmpty());
}

// A server that says only that it counted the match has paid it, and the player reads so.
TEST_F(PvpMatchTest, AResultCountedWithoutItsDetailsIsShownAsCounted) {
  StartInGarage(kFastDeck);
  SetOpponent(DeckText(kSlowDeck));
  EnterPvp(*game);
  ServerFaults faults;
  faults.AnswerWith(Config::URL_PVP_RESULT, R"({"success":true})");
  RequestMatch(*game, kFastDeck);
  game->WaitForPopup(PopupType::PvpResultWinPopup, kLongestMatchSeconds);
  // The reply carries no score or streak, so the badges follow from the win alone.
  EXPECT_EQ(Badges(), ConfigTable::Get().PvpRewardNightmareTeamBadgeWin);
  EXPECT_EQ(game->Alert(), std::nullopt);
}

// With the server switched off nothing goes out, so nothing is said to wait.
TEST_F(PvpMatchTest, AResultThatCannotGoOutIsNotSaidToWait) {
  StartInGarage(kFastDeck);
  SetOpponent(DeckText(kSlowDeck));
  EnterPvp(*game);
  RequestMatch(*game, kFastDeck);
  WaitForGreen();
  // Switched off after the green light: the start has gone through, and the result is the first
  // request that cannot go out.
  Config::SetUseWww(false);
  game->WaitForPopup(PopupType::PvpStartPopup, kLongestMatchSeconds);
  game->Wait(0.2);
  EXPECT_EQ(game->Alert(), LangPack::Get("PvpResultNotSent"));
  EXPECT_TRUE(GiftClaims::Instance().IsEmpty());
  // The switch is static and would otherwise stay off for the tests that follow in the same
  // process.
  Config::SetUseWww(true);
}

// The driver starts the game again with the seed that it had, and so draws what it drew before.
TEST_F(PvpMatchTest, AGameStartedAgainGivesItsResultsTokensOfTheirOwn) {
  StartInGarage(kFastDeck);
  SetOpponent(DeckText(kSlowDeck));
  EnterPvp(*game);
  RequestMatch(*game, kFastDeck);
  game->WaitForPopup(PopupType::PvpResultWinPopup, kLongestMatchSeconds);
  Restart();
  StartInGarage();
  EnterPvp(*game);
  RequestMatch(*game, kFastDeck);
  game->WaitForPopup(PopupType::PvpResultWinPopup, kLongestMatchSeconds);
  // The second win counts on top of the first. With the same token it would pass for a repeat of
  // the first result, and the score would stay at 1,100.
  ExpectTrophies("1,100", "1,200", "100");
  const auto sent = Sent(Config::URL_PVP_RESULT);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_NE(sent[0].GetString("claim"), sent[1].GetString("claim"));
  // The same seed again draws the game's numbers again, but not its tokens.
  Random::Seed(options.seed);
  const std::string token = GiftClaims::NewToken();
  Random::Seed(options.seed);
  EXPECT_NE(GiftClaims::NewToken(), token);
}

// The popup closes while the server starts the match that a video paid for.
TEST_F(PvpMatchTest, AVideoForAMatchThatDoesNotStartComesBackAsATicket) {
  StartInGarage(kSlowDeck);
  SetOpponent(DeckText(kSlowDeck));
  EnterPvp(*game);
  while (Wealth::Instance().UsePvpTicket(1)) continue;
  PickCars(*game, kSlowDeck);
  ServerFaults faults;
  // Used just to listen: the popups are hidden when the start request is heard, before the game
  // has handled the reply.
  faults.heard = [&](const HttpRequest& request, const HttpResponse&, bool) {
    if (request.url.ends_with(Config::URL_PVP_START)) PopupUI::HideAllPopup();
  };
  game->Tap("PvpStartPopup.onClickStart");
  game->WaitUntil([&] { return game->IsVisible("AdvertCard"); });
  game->WatchAdvert();
  game->WaitUntil([&] { return !game->IsBusy(); });
  game->Wait(0.5);
  EXPECT_EQ(Sent(Config::URL_PVP_START).size(), 1u);
  // The start was sent once but led to no race, so the video is worth one ticket.
  EXPECT_EQ(Wealth::Instance().PvpTicket(), 1);
}

// The popup closes while the video that pays for the match plays, as a scene change closes it.
TEST_F(PvpMatchTest, AVideoThatEndsAfterItsPopupClosedComesBackAsATicket) {
  StartInGarage(kSlowDeck);
  SetOpponent(DeckText(kSlowDeck));
  EnterPvp(*game);
  while (Wealth::Instance().UsePvpTicket(1)) continue;
  PickCars(*game, kSlowDeck);
  game->Tap("PvpStartPopup.onClickStart");
  game->WaitUntil([&] { return game->IsVisible("AdvertCard"); });
  PopupUI::HideAllPopup();
  game->WatchAdvert();
  game->Wait(0.5);
  // With its popup gone, the watched video must not start a match behind the player's back, and it
  // becomes a ticket instead.
  EXPECT_THAT(Sent(Config::URL_PVP_START), testing::IsEmpty());
  EXPECT_EQ(Wealth::Instance().PvpTicket(), 1);
}

// The parameter is the request at which the server stops.
class PvpServerStopTest : public PvpMatchTest, public testing::WithParamInterface<std::string_view> {};

TEST_P(PvpServerStopTest, ThePlayerStillGetsBackToTheGarage) {
  StartInGarage(kFastDeck);
  EnterPvp(*game);
  stopAt = GetParam();
  RequestMatch(*game, kFastDeck);
  // The limit covers a whole race, because the result request comes only at its end.
  game->WaitUntil([&] { return isStopped; }, kLongestMatchSeconds);
  game->WaitForPopup(PopupType::PvpStartPopup);
  EXPECT_TRUE(game->Alert());
  // Wherever the server stopped, nothing has been paid and the score is what it was on entering.
  EXPECT_EQ(Badges(), 0);
  EXPECT_EQ(PvpManager::PVP_SCORE(), 1000);
  LeaveBy("PvpStartPopup.onClickBack");
}

// Names each case after the last part of its path, so "/pvp/result" becomes "result". GoogleTest
// wants unique names made of letters, digits and underscores, which rules out the full path.
INSTANTIATE_TEST_SUITE_P(AtEachRequest, PvpServerStopTest,
                         testing::Values(Config::URL_GET_SERVER_TIME, Config::URL_SET_PVPINFO, Config::URL_FIND_ENEMY,
                                         Config::URL_PVP_START, Config::URL_PVP_RESULT),
                         [](const auto& test) { return std::string(test.param.substr(test.param.rfind('/') + 1)); });

}  // namespace
}  // namespace torqlet
