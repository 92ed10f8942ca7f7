/*
 * Plays the garage's offers through the interface and checks that the player gets what was paid
 * for or watched. Each test starts in the garage, opens a popup by its button or directly, taps,
 * and settles a started advert itself with WatchAdvert or AbortAdvert. The outcome is read from
 * the shared singletons for user, wallet, records and cars, and compared with the popup's own
 * labels. The later tests leave the game, by Away or by a kill and restart, and check which part
 * of the absence is paid.
 */
#include "data/records/Buff.h"
#include "data/records/Car.h"
#include "data/records/Wealth.h"
#include "data/tables/ConfigTable.h"
#include "engine/widgets/Sprite.h"
#include "framework/Config.h"
#include "game/widgets/ScreenArguments.h"
#include "player/garage/BuffManager.h"
#include "player/garage/CarManager.h"
#include "player/progress/RecordManager.h"
#include "player/user/TQUser.h"
#include "tests/scenarios/Scenario.h"
#include "ui/popup/PopupUI.h"
#include "ui/widgets/buttons/znUIButton.h"

namespace torqlet {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Offers : public Scenario {
 protected:
  Offers() { game->SkipToGarage(); }

  void OpenBy(std::string_view button, PopupType type) {
    game->Tap(button);
    game->WaitForPopup(type);
  }

  /// Kills the game, starts it again `away` later and enters it: the time away that its offer of offline earnings
  /// shows.
  std::string TimeAwayAfterAKill(TimeSpan away) {
    KillAndRestart(away);
    game->WaitForScene("Title");
    game->Wait(0.4);
    game->Tap("TitleUI.onClick");
    game->WaitForPopup(PopupType::OfflineRewardPopup);
    return game->Text("OfflineRewardPopup.m_timeLabel");
  }

  static TQUser& User() { return TQUser::Instance(); }
  static Wealth& Wallet() { return Wealth::Instance(); }
  static int VideosWatched() { return RecordManager::Instance().Get(RecordType::WatchAD); }
  // Negative once `end` has passed. The clock is read at the call, so callers allow a second of
  // tolerance.
  static double SecondsUntil(DateTime end) { return (end - DateTime::Now()).TotalSeconds(); }
};

TEST_F(Offers, OnlyAWatchedVideoBuysSpeedUp) {
  OpenBy("GameUI.onClickSpeedUP", PopupType::SpeedUpPopup);
  game->Tap("SpeedUpPopup.onClickAD");
  game->AbortAdvert();
  EXPECT_FALSE(User().isSpeedUp());
  EXPECT_EQ(game->Text("SpeedUpPopup.m_timerUI"), "00:00");

  game->Tap("SpeedUpPopup.onClickAD");
  game->WatchAdvert();
  EXPECT_NEAR(SecondsUntil(User().SpeedUpEndTime()), Config::SPEED_UP_SEC, 1);
  // The aborted video before it must not be counted, hence 1 and not 2.
  EXPECT_EQ(VideosWatched(), 1);
  EXPECT_TRUE(game->IsVisible("SpeedUpPopup.m_iconObject"));
}

TEST_F(Offers, ARunningSpeedUpShowsInTheBoostStrip) {
  game->Tap("BuffThumbnailUI.onClickShowHide");
  game->Wait(0.5);
  EXPECT_TRUE(game->IsVisible("BuffThumbnailUI.EmptyObject"));
  OpenBy("GameUI.onClickSpeedUP", PopupType::SpeedUpPopup);
  game->Tap("SpeedUpPopup.onClickAD");
  game->WatchAdvert();
  game->Back();
  game->Wait(0.5);
  EXPECT_FALSE(game->IsVisible("BuffThumbnailUI.EmptyObject"));
  EXPECT_TRUE(game->IsVisible("BuffThumbnailUI.m_speedUpThumbnailCell"));
  // Both labels count down, so they are read at the same moment, with no wait between, and must
  // agree.
  EXPECT_EQ(game->Text("BuffThumbnailUI.m_speedUpThumbnailCell"), game->Text("GameUI.m_speedTimeUI"));

  game->Wait(Config::SPEED_UP_SEC + 1);
  EXPECT_FALSE(game->IsVisible("BuffThumbnailUI.m_speedUpThumbnailCell"));
  EXPECT_TRUE(game->IsVisible("BuffThumbnailUI.EmptyObject"));
}

TEST_F(Offers, SpeedUpIsNotSoldUntilTheBankHasRoom) {
  Wallet().AddDiamond(Config::SPEED_UP_CASH_PRICE);
  // Two seconds above the point where a sale is possible: refused at 2702 seconds left, accepted
  // at 2700 after the wait below. The gauge gives the scale: 2702 of about 3600 is 0.7506, within
  // 0.002 of 0.75.
  User().SetSpeedUpTime(2702);
  game->Open(PopupType::SpeedUpPopup);
  game->Tap("SpeedUpPopup.m_cashButton");
  EXPECT_EQ(Wallet().Diamond(), Config::SPEED_UP_CASH_PRICE);
  EXPECT_FALSE(Select("SpeedUpPopup.m_adButton").Get<znUIButton>()->Enabled());
  EXPECT_NEAR(Select("SpeedUpPopup.m_gaugeSprite").Get<Sprite>()->style.fillAmount, 0.75, 0.002);

  game->Wait(2);
  game->Tap("SpeedUpPopup.onClickCash");
  // The purchase adds about 300 seconds: 2702 - 2 + 300 = 3000. That is above the selling point
  // again, so the button goes dead.
  EXPECT_NEAR(SecondsUntil(User().SpeedUpEndTime()), 3000, 1);
  EXPECT_EQ(Wallet().Diamond(), 0);
  EXPECT_FALSE(Select("SpeedUpPopup.m_cashButton").Get<znUIButton>()->Enabled());
}

TEST_F(Offers, ShortDiamondsBuyNothingAndOfferTheShop) {
  // One diamond instead of none, so that a price taken in part would show in the balance at the
  // end.
  Wallet().AddDiamond(1);
  bool taken = false;
  const Action take = [&] { taken = true; };
  // The same callback goes into the slot data and into Open, so a sale confirmed by either way
  // sets `taken`.
  const auto slot = std::make_shared<UnlockGarageSlotPopupData>(take, GarageType::Normal, 0);
  const std::pair<PopupType, const char*> offers[] = {
      {PopupType::SpeedUpPopup, "SpeedUpPopup.onClickCash"},
      {PopupType::QuickMergePopup, "QuickMergePopup.onClickPay"},
      {PopupType::DronePopup, "DronePopup.onClickPay"},
      {PopupType::UnlockGarageSlotPopup, "UnlockGarageSlotPopup.onClickBuy"}};
  for (const auto& [type, button] : offers) {
    game->Open(type, slot, take);
    game->Tap(button);
    // The refused offer stays open below, with the way to the shop on top of it.
    EXPECT_THAT(game->Popups(), ElementsAre(EnumName(type), "ShopInducePopup"));
    // Both popups are closed, since the next pass expects exactly two on the list.
    PopupUI::HideAllPopup();
  }
  EXPECT_EQ(Wallet().Diamond(), 1);
  EXPECT_FALSE(taken || User().isSpeedUp() || User().isQuickMerge() || User().isDoubleGoldBuff());
}

TEST_F(Offers, AGarageSlotCostsThePriceOfItsPage) {
  const ConfigData& config = ConfigTable::Get();
  for (const auto& [type, team, price] : {std::tuple(GarageType::Normal, 0, config.NormalGarageSlotDiaPrice),
                                          std::tuple(GarageType::Rare, 3, config.RareGarageSlotDiaPrice)}) {
    // Exactly the price of this page: a balance of 0 afterwards proves that this price was
    // charged, and gives the next pass an empty wallet to start from.
    Wallet().AddDiamond(price);
    int slots = 0;
    game->Open(PopupType::UnlockGarageSlotPopup,
               std::make_shared<UnlockGarageSlotPopupData>([&] { ++slots; }, type, team));
    game->Tap("UnlockGarageSlotPopup.onClickBuy");
    EXPECT_EQ(slots, 1);
    EXPECT_EQ(Wallet().Diamond(), 0);
    EXPECT_THAT(game->Popups(), IsEmpty());
  }
}

TEST_F(Offers, TheQuickMergeVideoCountsOnceAndCoolsDown) {
  // Shortens the cooldown so that the 3 seconds allowed at the end are enough to see the button
  // come back.
  ConfigTable::Get().QuickMergeAdDelayTimeSec = 2;
  game->Open(PopupType::QuickMergePopup);
  game->Tap("QuickMergePopup.onClickAD");
  game->WatchAdvert();
  EXPECT_TRUE(User().isQuickMerge());
  EXPECT_EQ(VideosWatched(), 1);
  EXPECT_THAT(game->Popups(), IsEmpty());

  game->Open(PopupType::QuickMergePopup);
  // The reference is polled until the cooldown ends, so the popup that owns the button has to stay
  // open meanwhile.
  const znUIButton& button = *Select("QuickMergePopup.m_button").Get<znUIButton>();
  EXPECT_FALSE(button.Enabled());
  game->WaitUntil([&] { return button.Enabled(); }, 3);
}

TEST_F(Offers, TheDronePaysTheSecondsItShows) {
  ConfigTable::Get().DroneGoldBuffTimes = {90};
  // With rate 1 the single listed time, 90 seconds, is offered. With rate 0 it is not, and 240
  // seconds are expected in its place.
  for (const auto& [rate, seconds] : {std::pair(1.f, 90), std::pair(0.f, 240)}) {
    ConfigTable::Get().DroneGoldBuffTimeRates = {rate};
    // Ends the buff of the pass before, so that the time measured below is what this purchase gave
    // and nothing left over.
    User().SetDoubleGoldBuffTime(0);
    Wallet().AddDiamond(10);
    bool confirmed = false;
    game->Open(PopupType::DronePopup, {}, [&] { confirmed = true; });
    EXPECT_EQ(game->Text("DronePopup.m_secLabel"), Format("{0} SEC", seconds));
    game->Tap("DronePopup.onClickPay");
    EXPECT_TRUE(confirmed);
    EXPECT_NEAR(SecondsUntil(User().DoubleGoldBuffEndTime()), seconds, 1);
  }
}

TEST_F(Offers, TheSponsorGivesOneCarAnInterval) {
  // A reference to the live list, so its size and last element follow each gift; `before` is a
  // copy of the size and stays fixed.
  const auto& cars = CarManager::Instance().Cars();
  const std::size_t before = cars.size();
  OpenBy("GameUI.onClickSponsor", PopupType::SponsorPopup);
  game->Tap("SponsorPopup.onClickAd");
  game->WatchAdvert();
  ASSERT_EQ(cars.size(), before + 1);
  EXPECT_THAT(ConfigTable::Get().SponsorLowDropCarIds, Contains(cars.back()->Data->id));
  game->WaitForPopup(PopupType::RewardPopup);
  EXPECT_EQ(game->Text("RewardPopup.m_valueLabel"), cars.back()->Data->name_eng());
  game->Tap("RewardPopup.onClick");
  EXPECT_THAT(game->Popups(), IsEmpty());

  game->Open(PopupType::SponsorPopup);
  game->Tap("SponsorPopup.onClickAd");
  // Had the second tap started a video, this would finish it and raise the count. The count of 1
  // below shows that none was played.
  game->WatchAdvert();
  EXPECT_EQ(cars.size(), before + 1);
  EXPECT_EQ(VideosWatched(), 1);
}

TEST_F(Offers, TimeAwayIsPaidUpToItsCapAndWrittenInFull) {
  const auto buff = BuffManager::Instance().GetBuff(SkillType::OfflineRewardRateUp);
  buff->Value = 0.5f;
  User().SaveHighGoldPerSec(20);
  // Each second away earns 20 x 0.5 = 10 gold: 2400 seconds give 24,000. 108,000 seconds are 30
  // hours, shown in full as 1d 6h, but only 12 hours are paid: 43,200 x 10 = 432,000.
  const std::tuple<int, const char*, const char*, int> absences[] = {{2400, "40m 0s", "40m 0s", 24'000},
                                                                     {3600, "1h 0m 0s", "1h 0m 0s", 36'000},
                                                                     {108'000, "1d 6h", "12h 0m 0s", 432'000}};
  for (const auto& [seconds, shown, paidFor, gold] : absences) {
    const std::int64_t before = Wallet().Gold();
    game->Away(seconds);
    game->WaitForPopup(PopupType::OfflineRewardPopup);
    // The gold is already in the wallet while the popup is open; closing it is not what pays.
    EXPECT_EQ(Wallet().Gold() - before, gold);
    EXPECT_THAT(game->Text("OfflineRewardPopup.m_timeLabel"), testing::EndsWith(shown));
    EXPECT_EQ(game->Text("OfflineRewardPopup.m_offlineRewardFormulaLabel"), Format("{0} x 20G x 50%", paidFor));
    game->Back();
  }
}

TEST_F(Offers, ALongAbsenceReadsInDaysAndEveryNumberInTheLanguagesMarks) {
  LangPack::ChangeLangType(LangType::GER);
  BuffManager::Instance().GetBuff(SkillType::OfflineRewardRateUp)->Value = 0.5f;
  User().SaveHighGoldPerSec(20.5f);
  // 358 days, 10 hours and 55 minutes. Once days are shown the label stops at hours, so the 55
  // minutes do not appear. The formula still uses the cap of 12 hours, and the half in 20.5 brings
  // out the German decimal comma.
  game->Away(((358 * 24 + 10) * 60 + 55) * 60);
  game->WaitForPopup(PopupType::OfflineRewardPopup);
  EXPECT_THAT(game->Text("OfflineRewardPopup.m_timeLabel"), testing::EndsWith(" 358 T. 10 Std."));
  EXPECT_EQ(game->Text("OfflineRewardPopup.m_offlineRewardFormulaLabel"), "12 Std. 0 Min. 0 Sek. x 20,5G x 50%");
}

TEST_F(Offers, AGameKilledInPlayPaysOnlyTheTimeReallyAway) {
  User().SaveQuitTime();
  // Counting from the saved quit time would give 20 + 10 = 30 minutes; the played 20 must drop
  // out.
  game->Wait(20 * 60);
  // The game was last seen running less than one interval of saving (UiEvents::kRunningSeconds) before the kill.
  EXPECT_THAT(TimeAwayAfterAKill(TimeSpan::FromMinutes(10)), testing::MatchesRegex("[^0-9]* 10m [0-9]s"));
}

TEST_F(Offers, AClockSetOnInPlayIsNotPaidAfterAKill) {
  User().SaveQuitTime();
  game->Wait(3);
  // Set on an hour while the garage runs, and killed a moment later, before an interval of saving has been played.
  game->DeviceClock().AdvanceSeconds(3600);
  game->Wait(0.1);
  // If the hour set on the clock were paid, the label would read 1h 10m. The pattern allows no
  // digit before the 10m, so that text fails to match.
  EXPECT_THAT(TimeAwayAfterAKill(TimeSpan::FromMinutes(10)), testing::MatchesRegex("[^0-9]* 10m [0-9]s"));
}

TEST_F(Offers, TheVideoDoublesOfflineEarningsEvenIfTheOfferHasClosed) {
  const std::int64_t before = Wallet().Gold();
  game->Away(3600);
  game->WaitForPopup(PopupType::OfflineRewardPopup);
  const std::int64_t paid = Wallet().Gold() - before;
  // With nothing paid, the final comparison would hold as 0 = 2 x 0 and prove nothing.
  ASSERT_GT(paid, 0);
  game->Tap("OfflineRewardPopup.onClickAD");
  // Closes the offer while its video is still running, so the second payment cannot depend on the
  // popup being open.
  PopupUI::HideAllPopup();
  game->WatchAdvert();
  EXPECT_EQ(Wallet().Gold() - before, 2 * paid);
}

}  // namespace
}  // namespace torqlet
