/*
 * Drives the time attack mode from lobby to result with taps, waits and a movable device clock,
 * and checks what the screen, wallet and saved progress show. Most tests share a fixture that
 * skips to mid game and swaps in a league of three short floors; a run then goes through entering,
 * picking cars, starting and waiting for a result popup. State carries over within a test: a win
 * rests its cars and moves the league on, so the choice of deck and the order of steps matter. A
 * second group plays without that swap, and the last test checks time formatting.
 */
#include <fmt/format.h>

#include "data/records/Wealth.h"
#include "data/tables/ConfigTable.h"
#include "data/tables/RewardPoolTable.h"
#include "engine/input/Input.h"
#include "engine/widgets/Sprite.h"
#include "framework/Config.h"
#include "framework/lang/Amount.h"
#include "game/race/BezierFollow.h"
#include "game/race/CarObject.h"
#include "game/race/TrackObject.h"
#include "game/widgets/PlayerLevelUpCell.h"
#include "modes/deck/SelectMinicarInventoryCell.h"
#include "modes/time_attack/Floor.h"
#include "modes/time_attack/TimeAttackGameLayer.h"
#include "modes/time_attack/hud/LapTimeCell.h"
#include "modes/time_attack/hud/TimeAttackTimerTrophyCell.h"
#include "modes/time_attack/hud/TimeAttackTimerUI.h"
#include "player/progress/TimeAttackLeagueManager.h"
#include "player/user/TQUser.h"
#include "tests/scenarios/Scenario.h"
#include "tools/drive/game/TimeAttackSteps.h"

namespace torqlet {
namespace {

using testing::ElementsAre;

/// Short floors: any deck wins the first and the last with the best grade, and none wins the second.
constexpr std::string_view kShortLeague =
    "ID\tNext\tTimeAttackTrackID\tElementalResistance\tTrackGoalCounts\tGoalTimes\tRewardPoolIDs\tName\tName_ENG\n"
    "1\t2\t61\t0\t1/2/1\t60/50/40\t3010/3011/3010\tOne\tOne\n"
    "2\t3\t62\t0.15\t1/1/1\t3/2/1.5\t3020/3021/3022\tTwo\tTwo\n"
    "3\t0\t63\t0\t1/1/1\t60/50/40\t3030/3031/3032\tThree\tThree\n";

// The order counts: the cars drive their legs as listed, so 31 opens the relay and 24 finishes it.
const std::vector<int> kDeck{31, 12, 24};
// Shares no kind with kDeck, so it can still race, or be the one at rest, when a test needs two
// decks on the same day.
const std::vector<int> kOtherDeck{15, 17, 29};

// Starts each test in mid game with the short league loaded before any time attack screen is
// opened. The helpers read labels of popups, so the popup they name has to be on screen when they
// are called.
class TimeAttack : public Scenario {
 protected:
  TimeAttack() {
    game->SkipToMidGame();
    TimeAttackLeagueTable().LoadText(kShortLeague);
  }

  static TimeAttackGameLayer& Layer() { return *TimeAttackGameLayer::Find(); }
  static TimeAttackLeagueManager& League() { return TimeAttackLeagueManager::Instance(); }
  // Reads the saved score, which the tests expect to be 0 until a floor has been won.
  static int BestScore() { return Preferences::Instance().GetInt(Config::SAVE_TIME_ATTACK_HIGH_RANK_KEY); }

  /// The kinds of car on the track, parked or driving.
  static std::vector<int> CarsOnTrack() {
    // The kinds come in the order in which the visible cars are found, and the tests compare that
    // order too. The ghost is listed like any other car, under kGhostCarID.
    std::vector<int> kinds;
    for (Component* object : VisibleComponents(CarObject::StaticType())) {
      kinds.push_back(static_cast<CarObject*>(object)->Car()->Data->id);
    }
    return kinds;
  }

  // Needs the start popup to be open. It returns right after the tap, so callers wait for the run
  // or its result themselves, or first deal with the advert.
  void Start(const std::vector<int>& deck) {
    PickCars(*game, deck);
    game->Tap("TimeAttackStartPopup.onClickStart");
  }

  // A result appears only once the relay has been driven, so this wait passes its own limit of 40.
  void WaitForResult(PopupType type) { game->WaitForPopup(type, 40); }

  // The mark belongs to the car's cell in the inventory, so callers have the start popup open
  // first.
  bool IsResting(int kind) { return FindInventoryCell(*game, kind).Object().Find("Resting")->IsActive(); }

  std::string LobbyFloor() const { return game->Text("TimeAttackEnterPopup.m_currentStageLabel"); }
  std::string PickerFloor() const { return game->Text("TimeAttackStartPopup.m_titleLabel"); }

  // Jumps to the coming midnight less the given seconds. With 3 at 10:00:00 the clock moves on by
  // 13:59:57 to 23:59:57; the test then lets midnight pass by waiting.
  void MoveClockToSecondsBeforeMidnight(double seconds) {
    game->DeviceClock().Advance(DateTime::Today().AddDays(1).AddSeconds(-seconds) - DateTime::Now());
  }
};

// The first floor asks for 1, 2 and 1 laps, four in all: car 31 drives lap 1, car 12 laps 2 and 3,
// and car 24 lap 4. A car leaves the track when its leg is done, and the next one moves to the
// start line during the last lap before its turn.
TEST_F(TimeAttack, TheRelayHandsOverFromLegToLegUpToTheFlag) {
  EnterTimeAttack(*game);
  Start(kDeck);
  // The ticket is gone as soon as the start is tapped, before the run is in play.
  EXPECT_EQ(Wealth::Instance().TimeAttackTicket(), 0);
  game->WaitUntil([] { return Layer().isPlay(); });
  EXPECT_THAT(CarsOnTrack(), ElementsAre(31, 12, 24, TimeAttackGameLayer::kGhostCarID));

  // One lap cell appears for each finished lap, so their number tells how far the relay has come.
  // The number has to match exactly, so the laps must be awaited in rising order.
  const auto waitForLap = [&](int lap) {
    game->WaitUntil([&] { return std::ssize(VisibleComponents(LapTimeCell::StaticType())) == lap; });
    EXPECT_EQ(game->Text("TimeAttackGameUI.m_lapCountLabel"), fmt::format("LAP [12f965]{}[-]/4", lap));
  };
  // The index counts the cars still visible. The driving car is 0, which makes 1 its successor
  // until the last leg.
  const auto waitsAtStart = [&](std::size_t index) {
    return Visible<CarObject>(index).Object().WorldPosition() == Layer().SelectTrackObject()->StartPosition();
  };
  game->Wait(0.3);
  EXPECT_TRUE(waitsAtStart(1)) << "the successor of a one-lap leg moves up at once";
  waitForLap(1);
  EXPECT_THAT(CarsOnTrack(), ElementsAre(12, 24, TimeAttackGameLayer::kGhostCarID));
  game->Wait(0.3);
  // Index 1 is now car 24. Car 12 has two laps to drive and has just begun the first, so its
  // successor must not stand on the line yet.
  EXPECT_FALSE(waitsAtStart(1));
  waitForLap(2);
  game->Wait(0.3);
  EXPECT_TRUE(waitsAtStart(1));
  EXPECT_TRUE(game->IsVisible("GhostDuelUI.m_aheadObject"));
  waitForLap(3);
  EXPECT_THAT(CarsOnTrack(), ElementsAre(24, TimeAttackGameLayer::kGhostCarID));
  EXPECT_TRUE(Input::Instance().IsTouchEnabled());

  game->WaitUntil([&] { return game->IsVisible("FlagUI"); });
  // The flag comes up before the last lap is counted: the run is still in play, but touch is
  // already off.
  EXPECT_TRUE(Layer().isPlay());
  EXPECT_FALSE(Input::Instance().IsTouchEnabled());
  waitForLap(4);
  // The ghost is taken off the track at the finish, and the last car stays.
  EXPECT_THAT(CarsOnTrack(), ElementsAre(24));
  WaitForResult(PopupType::TimeAttackResultSuccessPopup);
  // The running clock leaves out the minutes while they are zero and the result does not, hence
  // the prefix. This holds only because the run takes less than a minute.
  EXPECT_EQ(game->Text("TimeAttackResultSuccessPopup.m_recordTimeLabel"),
            "00:" + game->Text("TimeAttackGameUI.m_playTimeLabel"));
}

// The best grade pays the pools of all three goals. The floor lists 3010 twice and 3011 once, so
// the gold and badges come doubled and the diamonds once.
TEST_F(TimeAttack, AWonFloorPaysItsPrizesAndRestsItsCars) {
  EnterTimeAttack(*game);
  // Taken before the run, because the prizes are checked as differences from these balances.
  const auto diamonds = Wealth::Instance().Diamond(), gold = Wealth::Instance().Gold();
  Start(kDeck);
  WaitForResult(PopupType::TimeAttackResultSuccessPopup);
  game->Wait(1);

  EXPECT_EQ(Wealth::Instance().Gold() - gold, 2 * RewardPoolTable::GetData(3010)->RewardValues[1]);
  EXPECT_EQ(Wealth::Instance().Diamond() - diamonds, RewardPoolTable::GetData(3011)->RewardValues[0]);
  // Badges, gold and diamonds make three cells. Without merging, the second 3010 would add its
  // badges and gold again.
  EXPECT_EQ(VisibleComponents(PlayerLevelUpCell::StaticType()).size(), 3u) << "a prize won twice is listed once";
  EXPECT_EQ(game->Text("PlayerLevelUpCell#0.m_countLabel"),
            std::to_string(2 * RewardPoolTable::GetData(3010)->RewardValues[0]));

  game->Tap("TimeAttackResultSuccessPopup.onClickRanking");
  game->WaitForPopup(PopupType::LeaderBoardRankingPopup);
  EXPECT_EQ(game->Text("LeaderBoardRankingPopup.m_myRankCell"), "1") << "the run is on the board";
  game->Back();
  game->WaitForPopup(PopupType::TimeAttackResultSuccessPopup);

  // Read before the tap, since the popup that holds the button gives way to the next floor's
  // picker.
  const std::string next = game->Text("TimeAttackResultSuccessPopup.m_nextButton");
  game->Tap("TimeAttackResultSuccessPopup.onClickNext");
  game->WaitForPopup(PopupType::TimeAttackStartPopup);
  EXPECT_EQ(PickerFloor(), "Two");
  EXPECT_THAT(next, testing::HasSubstr(PickerFloor())) << "the button names the floor that it opens";
  // Cell 2 stands for the third and hardest goal, the 1.5 in the second floor's 3/2/1.5.
  EXPECT_EQ(game->Text("TimeAttackRewardCell#2.m_descLabel"), "1.5secs");
  // The table holds the resistance as the fraction 0.15, and the text shows it as 15 percent.
  EXPECT_EQ(game->Text("TimeAttackStartPopup.m_trackResistanceContentLabel"),
            LangPack::Format("TrackResistanceDesc", 15));
  for (const int kind : kDeck) EXPECT_TRUE(IsResting(kind)) << kind;
  // Car 31 is resting and is refused, so only 15 drives onto the track.
  PickCars(*game, {31, 15});
  EXPECT_THAT(CarsOnTrack(), ElementsAre(15));

  // Starting the game again shows that the rest is saved and not just kept in memory.
  RestartInGarage();
  EnterTimeAttack(*game);
  EXPECT_TRUE(IsResting(31));
}

// Both floors of this league can be won and pay the same three pools, so each language sees the
// same list of prizes. The gems from 3012 come fourth, after two prizes from 3010 and one from
// 3011, which makes them cell 3.
TEST_F(TimeAttack, APrizeIsNamedForItsCountAndTheMidnightBadgesAsEverywhere) {
  TimeAttackLeagueTable().LoadText(
      "ID\tNext\tTimeAttackTrackID\tElementalResistance\tTrackGoalCounts\tGoalTimes\tRewardPoolIDs\tName\tName_ENG\n"
      "1\t2\t61\t0\t1/2/1\t60/50/40\t3010/3011/3012\tOne\tOne\n"
      "2\t0\t63\t0\t1/1/1\t60/50/40\t3010/3011/3012\tTwo\tTwo\n");
  // The second case needs a deck of its own, because the first win leaves kDeck resting. The
  // German name contains a soft hyphen, which is part of the expected text.
  const struct {
    LangType language;
    const std::vector<int>& deck;
    const char *badges, *gems;
  } cases[] = {{LangType::GER, kDeck, "Mitternachts\u00ADabzeichen", "Siegesjuwelen"},
               {LangType::KOR, kOtherDeck, "미드나이트 배지", "승리의 젬"}};
  EnterTimeAttack(*game);
  for (const auto& [language, deck, badges, gems] : cases) {
    LangPack::ChangeLangType(language);
    Start(deck);
    WaitForResult(PopupType::TimeAttackResultSuccessPopup);
    game->Wait(1);
    EXPECT_EQ(game->Text("PlayerLevelUpCell#0.m_nameLabel"), badges) << EnumName(language);
    EXPECT_EQ(game->Text("PlayerLevelUpCell#3.m_countLabel"), "3");
    EXPECT_EQ(game->Text("PlayerLevelUpCell#3.m_nameLabel"), gems) << EnumName(language);
    // Only the first case moves on, to give the second one a start popup with a floor to play.
    if (language == LangType::GER) {
      game->Tap("TimeAttackResultSuccessPopup.onClickNext");
      game->WaitForPopup(PopupType::TimeAttackStartPopup);
    }
  }
}

// Read in the picker before any run, so these are the amounts for one goal each and nothing is
// doubled. German puts the number first and groups thousands with a point; Korean puts it last and
// uses a comma.
TEST_F(TimeAttack, EachGoalsPrizesAreNamedWithTheirAmountsInTheLanguagesOrder) {
  const struct {
    LangType language;
    const char *badges, *gold, *diamonds;
  } cases[] = {{LangType::GER, "35 Mitternachts\u00ADabzeichen", "30.000 Gold", "6 Diamanten"},
               {LangType::KOR, "미드나이트 배지 35", "골드 30,000", "다이아 6"}};
  for (const auto& [language, badges, gold, diamonds] : cases) {
    // The language is set before entering, so the cells are filled in it from the start.
    LangPack::ChangeLangType(language);
    EnterTimeAttack(*game);
    EXPECT_EQ(game->Text("TimeAttackRewardCell#0.m_rewardCells#0.m_valueLabel"), badges) << EnumName(language);
    EXPECT_EQ(game->Text("TimeAttackRewardCell#0.m_rewardCells#1.m_valueLabel"), gold) << EnumName(language);
    EXPECT_EQ(game->Text("TimeAttackRewardCell#1.m_rewardCells#0.m_valueLabel"), diamonds) << EnumName(language);
    // Leaves the mode, so that the next language opens the screens anew.
    RestartInGarage();
  }
}

// With floor 1 complete the second is next, and its goals of 3, 2 and 1.5 seconds are out of
// reach. The first run uses up the ticket, so another try has to be paid for with an advert.
TEST_F(TimeAttack, AFailedFloorPaysNothingAndIsRetriedWithTheSameCarsForAVideo) {
  CompleteFloor(1);
  EnterTimeAttack(*game);
  const auto gold = Wealth::Instance().Gold();
  Start(kDeck);
  game->WaitUntil([&] { return game->IsVisible("TimeAttackGameLayer.m_warningLightObject"); });
  WaitForResult(PopupType::TimeAttackResultFailPopup);
  EXPECT_TRUE(game->IsVisible("GhostDuelUI.m_behindObject"));
  EXPECT_EQ(Wealth::Instance().Gold(), gold);
  EXPECT_EQ(BestScore(), 0);

  game->Tap("TimeAttackResultFailPopup.onClickRetry");
  game->WaitForPopup(PopupType::TimeAttackStartPopup);
  EXPECT_EQ(PickerFloor(), "Two");
  // The lap times of the failed run must be cleared before the next one adds its own.
  EXPECT_FALSE(game->IsVisible("LapTimeCell"));
  // The same deck can be picked again because a failed run does not rest its cars.
  Start(kDeck);
  // Breaking off the advert starts no run and leaves the picker open.
  game->AbortAdvert();
  game->Wait(0.5);
  EXPECT_THAT(game->Popups(), ElementsAre("TimeAttackStartPopup"));

  // No cars are picked here: the deck is still in place from the try that was broken off.
  game->Tap("TimeAttackStartPopup.onClickStart");
  game->WatchAdvert();
  WaitForResult(PopupType::TimeAttackResultFailPopup);
  // The floor has 1/1/1 laps. Three cells mean that a run is driven to its end although every goal
  // was missed, and that nothing is left from the run before.
  EXPECT_EQ(VisibleComponents(LapTimeCell::StaticType()).size(), 3u);
  game->Back();
  game->WaitForScene("Game");
}

// A relay needs all three cars. The check comes before payment, so the warning leaves the single
// ticket in the wallet.
TEST_F(TimeAttack, TwoCarsDoNotStartAndCostNoTicket) {
  EnterTimeAttack(*game);
  PickCars(*game, kDeck);
  game->Tap("SelectDeckCarCell#1.onClickDelete");
  // Deleting the middle car does not move the others: 31 and 24 keep their places around the gap.
  EXPECT_THAT(CarsOnTrack(), ElementsAre(31, 24));
  game->Tap("TimeAttackStartPopup.onClickStart");
  EXPECT_EQ(game->Alert(), LangPack::Get("AlertWarningLackDeckCar"));
  EXPECT_EQ(Wealth::Instance().TimeAttackTicket(), 1);

  // Tapping the empty place selects it, so car 15 fills the middle and the order becomes 31, 15,
  // 24.
  game->Tap("SelectDeckCarCell#1");
  Start({15});
  game->Back();
  game->WaitUntil([] { return Layer().isPlay(); });
  EXPECT_THAT(CarsOnTrack(), ElementsAre(31, 15, 24, TimeAttackGameLayer::kGhostCarID))
      << "a paid run is not backed out of";
}

// Settles times on the third floor without driving. A goal is met at exactly its time, so 60 earns
// grade 0 and 60.01 earns -1 and no score. The scores fit 1000 for each floor number plus the
// unused share of the 60 seconds in thousandths: 45 leaves 15 of 60, which gives 3000 + 250.
TEST_F(TimeAttack, GradesAndBestScoreFollowTheGoalTimes) {
  const auto floor = TimeAttackLeagueTable::GetData(3);
  const struct {
    float seconds;
    // The runs build on each other, because the best score is kept. The 50 after the 45 would be
    // worth less, so 3250 stays.
    int grade, best;
  } runs[] = {{60.01f, -1, 0}, {60, 0, 3000}, {45, 1, 3250}, {50, 1, 3250}, {40, 2, 3333}};
  for (const auto& run : runs) {
    EXPECT_EQ(SettleFloor(*floor, run.seconds), run.grade) << run.seconds;
    EXPECT_EQ(BestScore(), run.best) << run.seconds;
  }
}

TEST_F(TimeAttack, TheTrophiesOnTheBarGoOutAsTheClockPassesThem) {
  EnterTimeAttack(*game);
  // The second position is twice the first, so the trophies stand in even steps along the bar.
  EXPECT_NEAR(Visible<TimeAttackTimerTrophyCell>(1).Object().position.x, 77.33, 0.01);
  EXPECT_NEAR(Visible<TimeAttackTimerTrophyCell>(2).Object().position.x, 154.67, 0.01);

  // A trophy is still lit when the clock stands exactly on its goal: 40 keeps all three and 40.02
  // loses one. Only the first pair spells out its type, from which the type of the whole list is
  // deduced.
  for (const auto& [seconds, lit] : {std::pair{40.f, 3}, {40.02f, 2}, {55.f, 1}, {61.f, 0}, {62.f, 0}}) {
    Visible<TimeAttackTimerUI>().Set(seconds);
    const auto sprites = Visible<TimeAttackTimerUI>().Object().GetAllInChildren<Sprite>();
    EXPECT_EQ(std::ranges::count(sprites, "icon_time_attack_trophy", &Sprite::Image), lit) << seconds;
  }
}

// Two floors are already complete with the other deck, so winning this run ends the league and the
// next button offers the reset.
TEST_F(TimeAttack, TheTopFloorLeadsToAResetForDiamondsUpToTheDailyLimit) {
  const auto& config = ConfigTable::Get();
  Wealth& wallet = Wealth::Instance();
  CompleteFloor(2, kOtherDeck);
  // Uses up all but one of the day's resets. With a limit of 3 the loop would run twice, leaving
  // the third for the popup below.
  for (int bought = 1; bought < config.TimeAttackTicketResetDayLimit; ++bought) wallet.ResetTimeAttackTicket();
  EnterTimeAttack(*game);
  Start(kDeck);
  WaitForResult(PopupType::TimeAttackResultSuccessPopup);
  EXPECT_EQ(game->Text("TimeAttackResultSuccessPopup.m_nextButton"), "Reset");

  const auto diamonds = wallet.Diamond();
  game->Tap("TimeAttackResultSuccessPopup.onClickNext");
  game->WaitForPopup(PopupType::TimeAttackTicketResetPopup);
  game->Tap("TimeAttackTicketResetPopup.m_button");
  game->WaitForPopup(PopupType::TimeAttackStartPopup);
  EXPECT_EQ(diamonds - wallet.Diamond(), config.TimeAttackTicketResetPrice);
  EXPECT_THAT(game->Popups(), ElementsAre("TimeAttackStartPopup"));
  EXPECT_EQ(PickerFloor(), "One");
  // The reset wakes both decks: 31 rested from the run just won and 15 from the floors completed
  // beforehand.
  EXPECT_FALSE(IsResting(31) || IsResting(15));

  game->Tap("TimeAttackStartPopup.onClickBack");
  game->WaitForScene("Game");
  PopupUI::HideAllPopup();
  OpenTimeAttackLobby(*game);
  game->Tap("TimeAttackEnterPopup.onClickReset");
  game->WaitForPopup(PopupType::TimeAttackTicketResetPopup);
  // The last reset of the day was bought above, so this tap must not take any diamonds.
  const auto atTheLimit = wallet.Diamond();
  game->Tap("TimeAttackTicketResetPopup.m_button");
  EXPECT_EQ(wallet.Diamond(), atTheLimit);
}

TEST_F(TimeAttack, AFinishedLeagueOffersItsResetWhichTakesEnoughDiamonds) {
  Wealth& wallet = Wealth::Instance();
  CompleteFloor(3);
  // Leaves one diamond less than the price. If the price were 100 and the balance 500, 401 would
  // be used and 99 would remain.
  wallet.UseDiamond(wallet.Diamond() - ConfigTable::Get().TimeAttackTicketResetPrice + 1);
  OpenTimeAttackLobby(*game);
  EXPECT_EQ(LobbyFloor(), "[0ffffc]Three[-]/3");
  game->Tap("TimeAttackEnterPopup.onClickEnter");
  game->WaitForPopup(PopupType::TimeAttackTicketResetPopup);
  game->Tap("TimeAttackTicketResetPopup.m_button");
  game->WaitForPopup(PopupType::ShopInducePopup);
  // The failed purchase must leave the finished league as it was.
  EXPECT_EQ(League().GetCompleteLastFloorID(), 3);

  game->Back();
  // One more makes exactly the price, which is enough and brings the balance to zero.
  wallet.AddDiamond(1);
  game->Tap("TimeAttackTicketResetPopup.m_button");
  EXPECT_EQ(wallet.Diamond(), 0);
  EXPECT_EQ(LobbyFloor(), "[0ffffc]One[-]/3");
}

// Gives the day something to lose, namely a completed floor, resting cars and a bought reset, and
// then lets midnight pass with the lobby on screen.
TEST_F(TimeAttack, MidnightResetsTheLeagueAlsoWithTheLobbyOpen) {
  CompleteFloor(1, kDeck);
  Wealth::Instance().ResetTimeAttackTicket();
  MoveClockToSecondsBeforeMidnight(3);
  OpenTimeAttackLobby(*game);
  EXPECT_EQ(LobbyFloor(), "[0ffffc]Two[-]/3");
  // Only the start of the countdown is compared, because its last digit depends on how long the
  // screens took to open.
  EXPECT_THAT(game->Text("TimeAttackEnterPopup.m_resetTimerUI"), testing::StartsWith("00:00:0"));
  // Five seconds are more than the three left before midnight, so the countdown begins again at
  // nearly a full day.
  game->Wait(5);
  EXPECT_THAT(game->Text("TimeAttackEnterPopup.m_resetTimerUI"), testing::StartsWith("23:59:5"));

  EnterTimeAttack(*game);
  EXPECT_EQ(PickerFloor(), "One");
  EXPECT_FALSE(IsResting(31));
  EXPECT_EQ(Wealth::Instance().TicketResetCount(), 0);
}

// The run begins on the last floor just before midnight and ends on the next day. It still counts
// for the best score, but the new day's league must begin at floor 1 and not be marked as
// finished.
TEST_F(TimeAttack, YesterdaysFloorStillPaysButDoesNotCostTodaysLeague) {
  CompleteFloor(2);
  EnterTimeAttack(*game);
  MoveClockToSecondsBeforeMidnight(1);
  Start(kDeck);
  WaitForResult(PopupType::TimeAttackResultSuccessPopup);
  // A score above 3000 can only come from the third floor, the one entered yesterday.
  EXPECT_GT(BestScore(), 3000);
  EXPECT_EQ(League().GetProgressFloorData()->id, 1);

  EXPECT_THAT(game->Text("TimeAttackResultSuccessPopup.m_nextButton"), testing::HasSubstr("One"));
  game->Tap("TimeAttackResultSuccessPopup.onClickNext");
  game->WaitForPopup(PopupType::TimeAttackStartPopup);
  EXPECT_EQ(PickerFloor(), "One") << "without buying a reset";
}

// By the device clock the boosts run out during the two hours in the mode. On the way back their
// end times must have moved along, so that about the full 60 seconds remain, and no offline reward
// is offered for the absence.
TEST_F(TimeAttack, BoostsStandStillWhileThePlayerIsAway) {
  constexpr int kBoostSeconds = 60;
  TQUser& user = TQUser::Instance();
  user.SetSpeedUpTime(kBoostSeconds);
  user.SetDoubleGoldBuffTime(kBoostSeconds);
  user.SetQuickMergeTime(kBoostSeconds);
  EnterTimeAttack(*game);
  game->DeviceClock().Advance(TimeSpan::FromHours(2));
  // Makes sure that the boost really lapsed, as otherwise the check after the return would prove
  // little.
  ASSERT_FALSE(user.isSpeedUp());

  game->Back();
  game->WaitForScene("Game");
  for (const DateTime end : {user.SpeedUpEndTime(), user.DoubleGoldBuffEndTime(), user.QuickMergeEndTime()}) {
    // The tolerance covers the seconds spent on entering and leaving.
    EXPECT_NEAR((end - DateTime::Now()).TotalSeconds(), kBoostSeconds, 5);
  }
  EXPECT_THAT(game->Popups(), testing::Not(testing::Contains("OfflineRewardPopup")));
}

TEST_F(TimeAttack, TheTicketComesBackWhenItsCountdownEnds) {
  Wealth::Instance().UseTimeAttackTicket(1);
  game->DeviceClock().Advance(TimeSpan::FromHours(ConfigTable::Get().TimeAttackTicketIntervalHour));
  // Steps back from the full interval, so that about four seconds of the countdown are left to
  // watch.
  game->DeviceClock().AdvanceSeconds(-4);
  OpenTimeAttackLobby(*game);
  EXPECT_EQ(game->Text("TimeAttackTicketUI.m_valueLabel"), "0/1");
  EXPECT_THAT(game->Text("TimeAttackTicketUI.m_timerUI"), testing::StartsWith("00:00:0"));

  game->Wait(5);
  EXPECT_EQ(game->Text("TimeAttackTicketUI.m_valueLabel"), "1/1");
  // With the ticket back the count is full, and there is no countdown to show.
  EXPECT_FALSE(game->IsVisible("TimeAttackTicketUI.m_timerUI"));
}

TEST_F(TimeAttack, TheLobbyLeadsToRankingHelpShopAndPvp) {
  OpenTimeAttackLobby(*game);
  // Opening the lobby is itself recorded, before any button is tapped.
  EXPECT_EQ(Preferences::Instance().GetInt(Config::SAVE_TIME_ATTACK_ENTER_KEY), 1);
  for (const auto& [button, popup] : {std::pair{"onClickRanking", PopupType::LeaderBoardRankingPopup},
                                      {"onClickInfo", PopupType::FaqDetailPopup},
                                      {"onClickEvent", PopupType::ShopPopup},
                                      {"onClickPvp", PopupType::PvpEnterPopup}}) {
    game->Tap(fmt::format("TimeAttackEnterPopup.{}", button));
    game->WaitForPopup(popup);
    // Each popup has to lead back to the lobby, where the next button is tapped.
    game->Back();
    game->WaitForPopup(PopupType::TimeAttackEnterPopup);
  }
}

using RealLeague = Scenario;

// This group uses the plain scenario as its fixture, so the short league is not loaded and the
// floors have the game's own goals.
TEST_F(RealLeague, ThreeNewRareCarsClearTheFirstFloorButLoseToTheGhost) {
  game->SkipToMidGame();
  EnterTimeAttack(*game);
  PickCars(*game, {12, 15, 17});
  game->Tap("TimeAttackStartPopup.onClickStart");
  game->WaitForPopup(PopupType::TimeAttackResultSuccessPopup, 40);
  EXPECT_TRUE(game->IsVisible("GhostDuelUI.m_behindObject"));
}

TEST_F(RealLeague, LastStageCarsClearTheTopFloor) {
  game->SkipToMidGame();
  const std::vector deck{51, 52, 53};
  // These kinds are given to the player first, so that the picker has them to offer.
  for (const int kind : deck) GiveRareCar(kind);
  // Completes everything below the top floor, which relies on the last two floor ids being
  // consecutive.
  CompleteFloor(TimeAttackLeagueTable::LastTimeAttackLeagueData()->id - 1);
  EnterTimeAttack(*game);
  PickCars(*game, deck);
  game->Tap("TimeAttackStartPopup.onClickStart");
  game->WaitForPopup(PopupType::TimeAttackResultSuccessPopup, 40);
}

// Starts each floor directly on the layer with no deck picked, so the ghost is the car that is
// found and timed.
TEST_F(RealLeague, TheGhostFinishesEveryFloorInTheTimeOfItsBestGrade) {
  game->SkipToMidGame();
  EnterTimeAttack(*game);
  TimeAttackGameLayer& layer = *TimeAttackGameLayer::Find();
  for (const auto& floor : TimeAttackLeagueTable::Datas()) {
    layer.SetTimeAttackLeagueData(floor);
    PopupUI::HideAllPopup();
    layer.StartGame();

    const BezierFollow& ghost = Visible<CarObject>().BezierFollow();
    const double start = Stage::Instance().Time();
    for (int lap = 0; lap < floor->TotalLapCount(); ++lap) {
      // Passing the line takes two waits: the place first wraps round to below the start value and
      // then climbs back to it. Without the first wait a ghost already beyond the line would be
      // counted at once.
      game->WaitUntil([&] { return ghost.PlaceOnTrack() < TrackObject::kStartParam; });
      game->WaitUntil([&] { return ghost.PlaceOnTrack() >= TrackObject::kStartParam; });
    }
    const float goal = floor->GoalTimes.back();
    // The last goal time is the shortest one. Three percent of a 40 second goal allows 1.2 seconds
    // either way.
    EXPECT_NEAR(Stage::Instance().Time() - start, goal, goal * 0.03) << "floor " << floor->id;
  }
}

// Rounding has to come first: 59.9997 becomes 60.000 and must read 01:00.000, not 60.000 with no
// minute. The running form drops the minutes below one minute, and the other form keeps them.
TEST(RaceTime, RoundsBeforeItSplitsOffTheMinutesAndMarksTheDecimalsAsTheLanguageDoes) {
  const struct {
    LangType language;
    float seconds;
    std::string_view clock, time;
  } cases[] = {{LangType::ENG, 0, "00.000", "00:00.000"},           {LangType::ENG, 59.999f, "59.999", "00:59.999"},
               {LangType::ENG, 59.9997f, "01:00.000", "01:00.000"}, {LangType::ENG, 60, "01:00.000", "01:00.000"},
               {LangType::ENG, 83.25f, "01:23.250", "01:23.250"},   {LangType::KOR, 4.733f, "04.733", "00:04.733"},
               {LangType::GER, 4.733f, "04,733", "00:04,733"},      {LangType::ESP, 83.25f, "01:23,250", "01:23,250"}};
  for (const auto& each : cases) {
    // There is no fixture here, so each case starts a game of its own in the language it checks.
    GameDriver game({.language = each.language});
    EXPECT_EQ(RaceTime(each.seconds, RaceTimeForm::Running), each.clock) << EnumName(each.language);
    EXPECT_EQ(RaceTime(each.seconds), each.time) << EnumName(each.language);
  }
}

}  // namespace
}  // namespace torqlet
