/*
 * Plays the main screen as a player would, through taps, the Back key and passing time, and checks
 * what the HUD then shows. Player state is mostly changed through the game's singletons, while
 * results are read from the visible labels and objects by name, so a test covers the path from
 * data to screen. Time matters throughout: a test lets steps or seconds go by before it reads a
 * label that counts, and moves the device clock where the interval is too long to wait for.
 */
#include "data/records/Wealth.h"
#include "data/tables/ConfigTable.h"
#include "data/tables/PlayerLevelTable.h"
#include "data/tables/ShopTable.h"
#include "data/tables/TeamTable.h"
#include "engine/core/Format.h"
#include "engine/core/Preferences.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "framework/Config.h"
#include "framework/formats/JSONObject.h"
#include "framework/lang/LangPack.h"
#include "game/hud/GameUI.h"
#include "game/widgets/BuffThumbnailCell.h"
#include "player/garage/CarBoxManager.h"
#include "player/progress/AttendanceManager.h"
#include "player/progress/QuestManager.h"
#include "player/progress/RecordManager.h"
#include "player/user/TQUser.h"
#include "player/wiring/MainScreen.h"
#include "tests/scenarios/GarageScenario.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kMenu = "GameUI.onClickDropDown", kMenuPanel = "GameUI.m_dropDownMenuCenterObject";
constexpr std::string_view kGold = "WealthUI.m_goldValueLabel", kRate = "GameUI.m_trackGoldPerSecLabel";

class HudTest : public GarageScenario {
 protected:
  // Reads the gold label back as a number. The commas go first because std::stoi stops at the
  // first character that is not a digit, so "1,234" would come back as 1. A label without digits
  // makes it throw, which fails the test.
  int ShownGold() {
    std::string digits = game->Text(kGold);
    std::erase(digits, ',');
    return std::stoi(digits);
  }
};

TEST_F(HudTest, EveryButtonOpensItsScreenAndTheBackKeyLeavesIt) {
  using enum PopupType;
  // Opens the time attack mode for this test. Without the key its button answers with an alert, as
  // the next test shows, and the row that waits for TimeAttackEnterPopup would fail.
  Preferences::Instance().SetInt(Config::SAVE_TIME_ATTACK_OPEN_KEY, 1);
  // Several buttons share a popup, ShopPopup among them, so the popup's name would not tell which
  // row failed. That is why the loop traces the button.
  const std::pair<std::string_view, PopupType> buttons[] = {
      {"GameUI.onClickPlayerInfo", PlayerInfoPopup},
      {"GameUI.onClickShop", ShopPopup},
      {"GameUI.onClickTrack", TrackPopup},
      {"GameUI.onClickAchievement", AchievementPopup},
      {"GameUI.onClickMessage", MessagePopup},
      {"GameUI.onClickSpeedUP", SpeedUpPopup},
      {"GameUI.onClickSponsor", SponsorPopup},
      {"GameUI.onClickUpgrade", UpgradePopup},
      {"GameUI.onClickAttendance", AttendancePopup},
      {"GameUI.onClickCarGuide", CarGuidePopup},
      {"GameUI.onClickSetting", SettingPopup},
      {"GameUI.onClickHelp", HelpPopup},
      {"GameUI.onClickFaq", FaqPopup},
      {"GameUI.onClickNotice", GameServiceEndNoticePopup},
      {"GameUI.onClickTimeAttack", TimeAttackEnterPopup},
      {"GameUI.onClickLeaderboard", LeaderboardPopup},
      {"WealthUI.onClickGoldPlus", ShopPopup},
      {"WealthUI.onClickDiamondPlus", ShopPopup},
      {"WealthUI.onClickGemPlus", ShopPopup},
      {"WealthUI.onClickGemInfo", FaqDetailPopup},
  };
  // Each round needs the bare main screen, since it begins with a tap on the menu button. The wait
  // at the end of the round therefore belongs to the next one: a popup still closing could be in
  // the way of that tap.
  for (const auto& [button, popup] : buttons) {
    SCOPED_TRACE(button);
    game->Tap(kMenu);
    game->Wait(0.2);
    game->Tap(button);
    game->WaitForPopup(popup);
    // The menu was opened before each tap, even for buttons of WealthUI, so this shows that
    // opening a screen also folds the menu away.
    EXPECT_FALSE(game->IsVisible(kMenuPanel));
    game->Back();
    game->WaitUntil([this] { return game->Popups().empty(); }, 2);
  }
}

TEST_F(HudTest, TheMenuKeepsLockedModesShutAndClosesOnTheBackKey) {
  game->Tap(kMenu);
  game->Wait(0.2);
  EXPECT_FALSE(game->IsVisible("GameUI.onClickCheat"));
  EXPECT_TRUE(game->IsVisible("GameUI.m_timeAttackButtonLockObject"));
  // The alert checked below is the time attack's. That neither locked mode opened a popup is
  // covered by the empty popup list at the end.
  game->Tap("GameUI.onClickPvp");
  game->Tap("GameUI.onClickTimeAttack");
  ExpectAlert("TimeAttackLockDesc");

  game->Back();
  EXPECT_FALSE(game->IsVisible(kMenuPanel));
  EXPECT_THAT(game->Popups(), IsEmpty());
}

TEST_F(HudTest, ADotOnTheMenuLeadsToWhatWaitsInside) {
  RecordManager& records = RecordManager::Instance();
  game->Tap(kMenu);
  EXPECT_TRUE(game->IsVisible("BadgeManager.m_dropDownBadge"));
  EXPECT_TRUE(game->IsVisible("BadgeManager.m_carGuideBadge"));

  // Collects the reward of each page that has one waiting. The car guide's dot goes out with the
  // last of them, but the dot on the menu stands for all that waits inside and stays lit for the
  // attendance gift.
  for (const auto& page : records.CollectCars()) records.OnRewardCollectCar(CarTable::GetData(page->ID));
  EXPECT_FALSE(game->IsVisible("BadgeManager.m_carGuideBadge"));
  EXPECT_TRUE(game->IsVisible("BadgeManager.m_dropDownBadge")) << "the daily gift still waits";

  AttendanceManager::Instance().OnReward();
  EXPECT_FALSE(game->IsVisible("BadgeManager.m_dropDownBadge"));
}

TEST_F(HudTest, TheSuperRareBoxIsPaidInDiamondsOrLeadsToTheShop) {
  const int price = ShopTable::GetData(Config::CONST_SUPER_RARE_BOX_SHOP_ID)->Price;
  EXPECT_EQ(game->Text("GameUI.m_rareBoxButton"), std::to_string(price));
  // Adds exactly the price, so the zero below shows that the full price was taken, and the second
  // tap further down finds the wallet empty. This counts on a player who starts without diamonds.
  Wealth::Instance().AddDiamond(price);
  game->Tap("GameUI.onClickBuyRareBox");
  EXPECT_EQ(Wealth::Instance().Diamond(), 0);
  EXPECT_TRUE(game->IsVisible("CarSlot#1.m_boxAnimation"));

  game->Tap(kMenu);
  // The second tap cannot be paid, so it leads to the shop by way of a question. The menu stays
  // open beneath that question, unlike with the buttons that open a screen.
  game->Tap("GameUI.onClickBuyRareBox");
  game->WaitForPopup(PopupType::ShopInducePopup);
  EXPECT_TRUE(game->IsVisible(kMenuPanel));
  game->Tap("ShopInducePopup.OnClickOK");
  game->WaitForPopup(PopupType::ShopPopup);
  // Still the one box from the paid tap: the attempt without diamonds added none.
  EXPECT_EQ(CarBoxManager::Instance().CarBoxs().size(), 1);
}

TEST_F(HudTest, GoldCountsOnFromTheAmountShownAndEndsOnTheBalance) {
  Wealth& wallet = Wealth::Instance();
  const int start = ShownGold();
  // The label runs towards the new balance instead of jumping. With 200 gold at the start it has
  // to read between 935 and 965 after one second, on its way to 1,200, and it is coloured as long
  // as it climbs.
  wallet.AddGold(1000);
  game->Wait(1);
  const int midway = ShownGold();
  EXPECT_NEAR(midway, start + 750, 15);
  EXPECT_NE(Select(kGold).Get<Label>()->color, kWhite);

  // The balance is back at the start while the label is still near 750 above it. One step later it
  // must be close to where it was, so the new count sets out from the amount shown. A label that
  // jumped to either balance would miss the range of 15.
  wallet.UseGold(1000);
  game->Step();
  EXPECT_NEAR(ShownGold(), midway, 15);
  EXPECT_EQ(Select(kGold).Get<Label>()->color, kWhite);
  game->Wait(1.4);
  EXPECT_EQ(ShownGold(), start);
}

// Cars are bought until the price reaches four digits, since a price such as 950 reads the same
// with and without grouping. The loop ends because buying raises the price.
TEST_F(HudTest, PricesAndGoalsAreWrittenInGroupsOfThousands) {
  while (RecordManager::Instance().CarPurchasePrice() < 1000) RecordManager::Instance().PurchaseCar();
  // Pays for exactly one more car. The price is asked for again after the tap, so the button is
  // compared with what the next car costs.
  Wealth::Instance().AddGold(RecordManager::Instance().CarPurchasePrice());
  game->Tap("GameUI.onClickBuyCar");
  EXPECT_EQ(game->Text("GameUI.m_purchaseCarButton/Price"),
            Format("{0:#,##0}", RecordManager::Instance().CarPurchasePrice()));

  // The progress is written to the store first, then loaded, then drawn. Without LoadQuests the
  // manager would keep the quest it had, and without RefreshQuestBar the label would keep its old
  // text.
  Preferences::Instance().SetString(Config::SAVE_QUEST_KEY,
                                    JSONObject{{"QuestCurrentID", 29}, {"QuestCurrentValue", 1234}}.ToString());
  QuestManager::Instance().LoadQuests();
  MainScreen::Instance().RefreshQuestBar();
  EXPECT_THAT(game->Text("QuestUI.m_descLabel"), testing::HasSubstr("(1,234/150,000)"));
}

TEST_F(HudTest, LevellingUpFillsTheBarAndBringsTheQuickMerge) {
  TQUser& user = TQUser::Instance();
  const int goal = user.PlayerLevelData()->Exp;
  user.AddExp(1);
  // The bar is never quite empty: it starts at 0.08 and the remaining 0.92 is shared out over the
  // level. With a goal of 10, one point of experience gives 0.092 + 0.08 = 0.172, and a full level
  // gives 1.
  EXPECT_FLOAT_EQ(Select("PlayerThumbnailUI.m_progressBar").Get<ProgressBar>()->Value(), 0.92f / goal + 0.08f);

  // Each pass adds just what the level still lacks, for example 9 when 1 of 10 is there, so levels
  // are gained one at a time and the hidden button is checked at each level below the opening one.
  while (user.Level() < ConfigTable::Get().QuickMergeButtonOpenLevel) {
    EXPECT_FALSE(game->IsVisible("GameUI.onClickQuickMerge"));
    user.AddExp(user.PlayerLevelData()->Exp - user.Exp());
  }
  EXPECT_TRUE(game->IsVisible("GameUI.onClickQuickMerge"));
  EXPECT_EQ(game->Text("PlayerThumbnailUI.m_levelLabel"), Format("LV.[0ffffc]{0}[-]", user.Level()));
}

TEST_F(HudTest, QuickMergeMergesAPairATapUntilItsTimeIsUp) {
  // Switches the button on directly, as a new player's level is too low for it. The car given next
  // makes a pair with the one the garage starts with.
  Select("GameUI").Find("QuickMerge")->SetActive(true);
  Give({1});
  TQUser::Instance().SetQuickMergeTime(2);
  // The time was set behind the HUD's back, so the HUD is told to take it up before the tap.
  GameUI::Find()->UpdageQuickMerge();
  game->Tap("GameUI.onClickQuickMerge");
  EXPECT_THAT(Board(2), ElementsAre(2, 0));
  EXPECT_EQ(game->Text("GameUI.m_quickMergeTimerUI"), "00:02");

  // Longer than the two seconds that were granted. From then on the same button merges nothing and
  // opens its popup instead.
  game->Wait(3.1);
  EXPECT_EQ(game->Text("GameUI.m_quickMergeTimerUI"), "Quick");
  game->Tap("GameUI.onClickQuickMerge");
  EXPECT_THAT(game->Popups(), ElementsAre("QuickMergePopup"));
}

TEST_F(HudTest, TheEndOfABoostRestoresTheRateTheButtonAndTheMusic) {
  // A racing car is needed for a rate above zero, because a boost of nothing would still read "0G
  // PER SEC" and the comparisons with plainRate would prove nothing.
  Drag(Slot(0), "StartingPointUI");
  const std::string plainRate = game->Text(kRate);
  EXPECT_NE(plainRate, "0G PER SEC");

  TQUser::Instance().AddSpeedUpTime(1);
  EXPECT_NE(game->Text(kRate), plainRate);
  EXPECT_EQ(SoundManager::instance().GetPreBgmName(), "bgm_speed");
  game->Wait(2.1);
  EXPECT_EQ(game->Text(kRate), plainRate);
  EXPECT_EQ(game->Text("GameUI.m_speedTimeUI"), "SPEEDX2");
  EXPECT_EQ(SoundManager::instance().GetPreBgmName(), "bgm_ingame");

  // Started after the first boost is over, so plainRate is again the right measure for what this
  // one adds and takes away.
  TQUser::Instance().AddDoubleGoldBuffTime(1);
  EXPECT_NE(game->Text(kRate), plainRate);
  EXPECT_TRUE(game->IsVisible("GoldBuffThumbnailCell"));
  game->Wait(2.1);
  EXPECT_EQ(game->Text(kRate), plainRate);
  EXPECT_FALSE(game->IsVisible("GoldBuffThumbnailCell"));
}

TEST_F(HudTest, ABoostEndsInTheStepThatItsCountdownReachesZero) {
  Drag(Slot(0), "StartingPointUI");
  const std::string plainRate = game->Text(kRate);
  TQUser& user = TQUser::Instance();
  // Describes both boosts in one form so that the loop can treat them alike: how to start it,
  // whether the player's data says it runs, where its countdown is, and how the HUD looks without
  // it. The functions capture by reference and must not outlive the test.
  const struct {
    std::function<void()> start;
    std::function<bool()> isRunning;
    std::string_view countdown;
    std::function<bool()> showsIdle;
  } boosts[] = {
      {[&] { user.AddSpeedUpTime(3); }, [&] { return user.isSpeedUp(); }, "GameUI.m_speedTimeUI",
       [&] { return game->Text("GameUI.m_speedTimeUI") == "SPEEDX2"; }},
      {[&] { user.AddDoubleGoldBuffTime(3); }, [&] { return user.isDoubleGoldBuff(); },
       "GoldBuffThumbnailCell.m_timerUI", [&] { return !game->IsVisible("GoldBuffThumbnailCell"); }},
  };
  for (const auto& boost : boosts) {
    boost.start();
    std::vector<std::string> shown;
    int disagreements = 0;
    // The steps have to outlast the boost of three seconds, so that the moment it ends and the
    // idle look afterwards are checked too.
    for (int step = 0; step < 4 * 60; ++step) {
      game->Step();
      const bool running = boost.isRunning();
      // The countdown is read only while the boost runs, because the gold buff's cell disappears
      // with it and there would be no label to read.
      const std::string text = running ? game->Text(boost.countdown) : "";
      if (running && (shown.empty() || shown.back() != text)) shown.push_back(text);
      // Data and screen must change in the same step. If the boost has ended but the rate is still
      // raised, or it still runs while the label reads "00:00", the step counts as a disagreement.
      // Counting them gives one failure for a boost instead of one for each step.
      const bool agrees =
          (game->Text(kRate) != plainRate) == running && (running ? text != "00:00" : boost.showsIdle());
      disagreements += agrees ? 0 : 1;
    }
    EXPECT_EQ(disagreements, 0) << boost.countdown;
    // Repeated readings were dropped, so three remain. Parts of a second round up: with 0.4
    // seconds left the label reads "00:01", and it never shows zero while the boost is on.
    EXPECT_THAT(shown, ElementsAre("00:03", "00:02", "00:01")) << boost.countdown;
  }
}

TEST_F(HudTest, ACountdownOfAnHourOrMoreShowsTheHours) {
  // 3606 seconds are one hour and six seconds, written "1:00:06". Ten seconds later 3596 are left,
  // and the hours vanish from the text: "59:56".
  TQUser::Instance().AddDoubleGoldBuffTime(3606);
  game->Step();
  EXPECT_EQ(game->Text("GoldBuffThumbnailCell.m_timerUI"), "1:00:06");
  game->Wait(10);
  EXPECT_EQ(game->Text("GoldBuffThumbnailCell.m_timerUI"), "59:56");
}

TEST_F(HudTest, ACountdownOfDaysShowsTheDaysAndFitsInEveryLanguage) {
  // Each language draws the countdown once, so that one that does not fit is a problem; German comes last.
  const auto showInEveryLanguage = [this] {
    for (int language = 0; language < kLanguageCount; ++language) {
      LangPack::ChangeLangType(static_cast<LangType>(language));
      game->Step();
      Select("GoldBuffThumbnailCell.m_timerUI").Get<Label>()->Check();
    }
  };
  // As long as the double gold of a clock that was set back weeks.
  TQUser::Instance().AddDoubleGoldBuffTime(40 * 86400 + 2 * 3600 + 57);
  game->Step();
  // From a day upwards just the whole days are shown: the 2 hours and 57 seconds beyond the 40
  // days are dropped.
  const struct {
    LangType language;
    const char* shown;
  } cases[] = {{LangType::ENG, "40d"}, {LangType::KOR, "40일"}, {LangType::GER, "40 T."}, {LangType::THA, "40 วัน"}};
  for (const auto& [language, shown] : cases) {
    LangPack::ChangeLangType(language);
    game->Step();
    EXPECT_EQ(game->Text("GoldBuffThumbnailCell.m_timerUI"), shown) << EnumName(language);
  }
  showInEveryLanguage();
  // Sets the time instead of adding to what is left. The extra second keeps the count at 999 days
  // while the helper takes one step for each language.
  TQUser::Instance().SetDoubleGoldBuffTime(999 * 86400 + 1);
  showInEveryLanguage();
  // Reads in German because the helper leaves the game in the last language of its loop.
  EXPECT_EQ(game->Text("GoldBuffThumbnailCell.m_timerUI"), "999 T.");
  TQUser::Instance().SetDoubleGoldBuffTime(86400 - 1);
  game->Step();
  EXPECT_EQ(game->Text("GoldBuffThumbnailCell.m_timerUI"), "23:59:59") << "the last day in hours";
  showInEveryLanguage();
}

TEST_F(HudTest, TheSponsorTakesNoTapsUntilItsIntervalHasPassed) {
  game->Tap("GameUI.onClickSponsor");
  game->WaitForPopup(PopupType::SponsorPopup);
  // Stands in for a sponsor's advert that was watched: it records the moment from which the
  // interval is counted.
  TQUser::Instance().SaveSponsorTime();
  game->Back();
  game->Wait(0.5);
  EXPECT_EQ(game->Text("GameUI.m_sponsorTimerUI"), "07:00");
  game->Tap("GameUI.onClickSponsor");
  EXPECT_THAT(game->Popups(), IsEmpty());

  game->DeviceClock().AdvanceSeconds(Config::CONST_SPONSOR_INTERVAL_SEC + 1);
  // Moving the device clock draws nothing by itself, so the label needs a step to catch up.
  game->Step();
  EXPECT_EQ(game->Text("GameUI.m_sponsorTimerUI"), "FREE");
}

TEST_F(HudTest, ASponsorTakenBeforeTheClockWasSetBackReturnsAfterItsInterval) {
  TQUser::Instance().SaveSponsorTime();
  // After the restart the recorded moment lies an hour ahead of the clock. Counted plainly, the
  // sponsor would stay away for that hour as well as the interval, but the player must wait no
  // longer than the interval.
  RestartInGarage(-TimeSpan::FromHours(1));
  game->Wait(0.5);
  game->DeviceClock().AdvanceSeconds(Config::CONST_SPONSOR_INTERVAL_SEC + 1);
  game->Step();
  EXPECT_EQ(game->Text("GameUI.m_sponsorTimerUI"), "FREE");
  game->Tap("GameUI.onClickSponsor");
  game->WaitForPopup(PopupType::SponsorPopup);
}

TEST_F(HudTest, TheStripListsATeamBuffWhileTwoOfItsRacersRace) {
  Give({11, 12});
  // The racers' cars stand on page 1 of the garage, so that page is opened before they can be
  // dragged to the track.
  game->Tap("znToggleButtonsB.m_buttons#1");
  game->Tap("BuffThumbnailUI.onClickShowHide");
  Drag(Slot(0, 1), "StartingPointUI");
  EXPECT_TRUE(game->IsVisible("BuffThumbnailUI.EmptyObject"));

  // The second racer of the team completes the buff. With one on the track the strip still shows
  // its empty note.
  Drag(Slot(1, 1), "StartingPointUI");
  EXPECT_FALSE(game->IsVisible("BuffThumbnailUI.EmptyObject"));
  // The table holds a fraction and the cell shows a percentage with at most one decimal: 0.05
  // reads "5%" and 0.125 reads "12.5%".
  EXPECT_EQ(game->Text("BuffThumbnailCell"), Format("{0:0.#}%", TeamTable::GetData(1)->BaseTeamBuffValue * 100));
  game->Tap("BuffThumbnailCell");
  game->WaitForPopup(PopupType::FaqDetailPopup);
  game->Back();
  game->Wait(0.4);

  // A tap on the slot of a racing car calls it back. One racer is left on the track, and the buff
  // goes.
  game->Tap(Slot(0, 1).Object());
  EXPECT_FALSE(game->IsVisible("BuffThumbnailCell"));
}

}  // namespace
}  // namespace torqlet
