/*
 * Exercises the garage through the pointer: buying, dragging, merging, racing, selling, boxes,
 * slots and the panel itself. Most tests arrange cars with Give, act through Drag or Tap, and then
 * compare Board, which lists the kinds slot by slot with 0 where no car stands. They start with
 * one car of kind 1 in slot 0 and four free slots, and many expected boards depend on rewards
 * filling the lowest free slot first. Time moves only as the tests step or wait, so waits are
 * chosen to fall just before or just after a deadline.
 */
#include "data/records/Buff.h"
#include "data/records/Track.h"
#include "data/records/Wealth.h"
#include "data/tables/ConfigTable.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "framework/Config.h"
#include "game/garage/GarageLayout.h"
#include "player/garage/BuffManager.h"
#include "player/garage/CarBoxManager.h"
#include "player/garage/CarManager.h"
#include "player/garage/TrackManager.h"
#include "player/user/TQUser.h"
#include "tests/scenarios/GarageScenario.h"
#include "ui/AlertManager.h"

namespace torqlet {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = InputEvent::Kind;

constexpr std::string_view kBuy = "GameUI.onClickBuyCar", kStartLine = "StartingPointUI", kSell = "GameUI.m_sellTrans";

class GarageTest : public GarageScenario {
 protected:
  // Presses on the slot and moves 20 pixels, which is enough to start a drag, and leaves the
  // pointer down. The caller has to send the PointerUp. The assertion ends only this helper, not
  // the test that called it.
  void PickUp(CarSlot& slot) {
    game->Send({Kind::PointerDown, Centre(slot.Object())});
    game->Send({Kind::PointerMove, Centre(slot.Object()) + Vec2{0, 20}});
    ASSERT_TRUE(game->IsVisible("DragObject"));
  }

  // Can only add slots: a count at or below the number already owned changes nothing but still
  // refreshes the panel.
  static void OwnSlots(int count) {
    TQUser& user = TQUser::Instance();
    while (user.GarageNormalSlotCount() < count) user.AddGarageSlot(GarageType::Normal, 0, true);
    GarageUI::Find()->Refresh();
  }
};

TEST(GarageLayoutTest, RowsNarrowAndShrinkAsSlotsAreAdded) {
  EXPECT_EQ(GarageLayout::SlotScale(9), 1);
  EXPECT_FALSE(GarageLayout::SlotPosition(0, 9));

  // An index equal to the owned count is the locked slot on offer, as in slot 10 of 10. With 15
  // owned, slot 3 ends the top row at x 157.5 and slot 4 opens the next one at x -105, 95 lower.
  const struct {
    int owned, index;
    float scale;
    Vec2 at;
  } cases[] = {
      {10, 2, 0.8f, {130.56f, 223.68f}},   {10, 3, 0.8f, {-65.28f, 111.84f}},  {10, 10, 0.8f, {65.28f, -223.68f}},
      {14, 14, 0.8f, {130.56f, -223.68f}}, {15, 3, 0.6f, {157.5f, 190}},       {15, 4, 0.6f, {-105, 95}},
      {19, 19, 0.6f, {157.5f, -190}},      {20, 20, 0.6f, {-157.5f, -237.5f}}, {24, 23, 0.6f, {157.5f, -237.5f}},
  };
  for (const auto& [owned, index, scale, at] : cases) {
    SCOPED_TRACE(testing::Message() << "slot " << index << " of " << owned);
    EXPECT_EQ(GarageLayout::SlotScale(owned), scale);
    // Compares by distance, as the positions are computed in floating point. A slot without a
    // position makes value() throw, which fails the test.
    EXPECT_LT(Length(GarageLayout::SlotPosition(index, owned).value() - at), 0.01f);
  }
}

TEST_F(GarageTest, EveryNumberOfSlotsFitsThePanelWithoutOverlap) {
  const Rect panel = Driver::Bounds(Select("GarageUI"));
  for (int owned = TQUser::kFirstNormalSlotCount; owned <= Config::MAX_GARAGE_SLOT_COUNT; ++owned) {
    SCOPED_TRACE(owned);
    OwnSlots(owned);
    game->Step();
    // One locked slot is shown beyond the owned ones until the maximum is reached; from then on
    // every slot shown is owned and none is locked.
    const int shown = std::min(owned + 1, Config::MAX_GARAGE_SLOT_COUNT);
    ASSERT_EQ(std::ssize(VisibleComponents(CarSlot::StaticType())), shown);

    // The list starts with a page button, so slots must keep clear of that button as well as of
    // each other.
    std::vector<Rect> taken{Driver::Bounds(Select("znToggleButtonsB.m_buttons#2"))};
    for (int i = 0; i < shown; ++i) {
      const Rect bounds = Driver::Bounds(Slot(i).Object());
      EXPECT_EQ(Slot(i).isLock, i == owned);
      // The union equals the panel only if the slot lies entirely inside it.
      EXPECT_EQ(panel.Union(bounds), panel);
      for (const Rect& other : taken) EXPECT_TRUE(bounds.Intersection(other).IsEmpty()) << "slot " << i;
      taken.push_back(bounds);
    }
  }
}

TEST_F(GarageTest, BuyingTakesThePriceShownAndNothingWhenItCannotDeliver) {
  Wealth& wallet = Wealth::Instance();
  const int price = RecordManager::Instance().CarPurchasePrice();
  EXPECT_EQ(game->Text("GameUI.m_purchaseCarButton/Price"), std::to_string(price));
  // Leaves exactly the price in the wallet, so the purchase must bring it to 0 and the next one
  // must fail for lack of gold.
  wallet.UseGold(wallet.Gold() - price);

  game->Tap(kBuy);
  EXPECT_EQ(wallet.Gold(), 0);
  const int nextPrice = RecordManager::Instance().CarPurchasePrice();
  EXPECT_GT(nextPrice, price);
  EXPECT_EQ(game->Text("GameUI.m_purchaseCarButton/Price"), std::to_string(nextPrice));

  game->Tap(kBuy);
  ExpectAlert("AlertWarningLackGold");
  EXPECT_THAT(Board(3), ElementsAre(1, 1, 0));

  // Three more cars fill slots 2 to 4. With the gold now sufficient, the full garage is the only
  // reason left to refuse, and the gold must stay untouched.
  Give({2, 3, 4});
  wallet.AddGold(nextPrice);
  game->Tap(kBuy);
  ExpectAlert("AlertWarningNormalGarageSlot");
  EXPECT_EQ(wallet.Gold(), nextPrice);
}

TEST_F(GarageTest, ThePriceFallsBackAtMidnightWhileTheGameRuns) {
  Wealth& wallet = Wealth::Instance();
  RecordManager& records = RecordManager::Instance();
  const int fallen = ConfigTable::Get().ResetCarPurchasePrice;
  // Ten seconds before midnight, so the wait of 12 further down crosses into the next day while
  // the game keeps running.
  game->DeviceClock().Set(DateTime::Today().AddHours(23).AddMinutes(59).AddSeconds(50));
  game->Tap(kBuy);
  records.SetCarPurchasePrice(fallen * 5);
  wallet.AddGold(fallen * 5);
  game->Tap(kBuy);
  const int risen = records.CarPurchasePrice();
  ASSERT_GT(risen, fallen * 5);
  EXPECT_EQ(game->Text("GameUI.m_purchaseCarButton/Price"), Format("{0:#,##0}", risen));

  game->Wait(12);
  // The label has to change by itself, with no tap since midnight. The purchase below then shows
  // that the price charged fell along with it.
  EXPECT_EQ(game->Text("GameUI.m_purchaseCarButton/Price"), Format("{0:#,##0}", fallen));
  wallet.AddGold(fallen);
  const std::int64_t gold = wallet.Gold();
  game->Tap(kBuy);
  EXPECT_EQ(gold - wallet.Gold(), fallen);
}

TEST_F(GarageTest, BoxesDropOnTimeAfterTheClockIsSetBack) {
  // Counts cars and boxes together, so a box that opens into a car during the wait does not change
  // the sum.
  const auto held = [] { return CarManager::Instance().Cars().size() + CarBoxManager::Instance().CarBoxs().size(); };
  game->Wait(Config::DROP_CAR_BOX_NORMAL_TIME_SEC + 1);
  ASSERT_EQ(held(), 2u);

  // The negative time away puts the clock an hour back. A drop time kept from before would then
  // lie an hour ahead, and no box would come within this wait.
  RestartInGarage(-TimeSpan::FromHours(1));
  game->Wait(Config::DROP_CAR_BOX_NORMAL_TIME_SEC + 1);
  EXPECT_EQ(held(), 3u);
}

TEST_F(GarageTest, ALuckyPurchaseIsOneTierUpAndSaysSo) {
  BuffManager::Instance().GetBuff(SkillType::CarPurchaseTierUp)->OnEnchant();
  // Queued before the tap so that the purchase draws 0 and the chance succeeds; a car of kind 2
  // then joins the starter of kind 1.
  ScriptedRandom::Install().QueueValues({0});
  game->Tap(kBuy);
  EXPECT_THAT(Board(2), ElementsAre(1, 2));
  EXPECT_EQ(game->Text("CarSlot#1.m_alertLabel"), LangPack::Get("SelfAlertTierUpBuff"));
}

TEST_F(GarageTest, DropsMoveSwapAndMergeAndAreSaved) {
  // The board is now 1, 1, 3, 0, 0. The first drag moves a car to an empty slot, the second merges
  // two of kind 1 into a 2, and the third swaps the unequal kinds 2 and 3.
  Give({1, 3});
  Drag(Slot(1), Slot(4));
  EXPECT_THAT(Board(5), ElementsAre(1, 0, 3, 0, 1));
  Drag(Slot(4), Slot(0));
  EXPECT_THAT(Board(5), ElementsAre(2, 0, 3, 0, 0));
  EXPECT_EQ(RecordManager::Instance().Get(RecordType::FusionCar), 1);
  Drag(Slot(0), Slot(2));
  EXPECT_THAT(Board(3), ElementsAre(3, 0, 2));

  RestartInGarage();
  EXPECT_THAT(Board(3), ElementsAre(3, 0, 2));
}

TEST_F(GarageTest, ADropThatFindsNoPlaceFliesBack) {
  Give({1});
  // Sets up one slot for each refusal: slot 1 holds a car that is about to race, slot 2 a box,
  // which Board shows as 0, and slot 5 is locked.
  TQUtil::ReceiveReward(RewardType::CarBox, 1, 1);
  Drag(Slot(1), kStartLine);

  // Where the slot itself shows why (its own place, a lock) nothing is said; otherwise a warning says why.
  const struct {
    int target;
    const char* why;
  } drops[] = {{0, nullptr}, {1, "AlertWarningCarRacing"}, {2, "AlertWarningBoxInSlot"}, {5, nullptr}};
  for (const auto& [target, why] : drops) {
    // Clears the previous warning, which could otherwise be taken for the answer to this drop.
    AlertManager::Hide();
    Drag(Slot(0), Slot(target));
    EXPECT_THAT(Board(6), ElementsAre(1, 1, 0, 0, 0, 0)) << target;
    EXPECT_FALSE(game->IsVisible("DragObject"));
    EXPECT_FALSE(game->IsVisible("GameUI.m_sellObject"));
    EXPECT_EQ(game->Alert(), why ? std::optional(LangPack::Get(why)) : std::nullopt) << target;
  }
  for (int language = 0; language < kLanguageCount; ++language) {
    LangPack::ChangeLangType(static_cast<LangType>(language));
    AlertManager::Hide();
    Drag(Slot(0), Slot(1));
    EXPECT_EQ(game->Alert(), LangPack::Get("AlertWarningCarRacing")) << "in language " << language;
  }
  // Checked separately because the comparisons above could also pass if both sides received the
  // same substitute for a missing key.
  EXPECT_TRUE(LangPack::ContainsKey("AlertWarningCarRacing") && LangPack::ContainsKey("AlertWarningBoxInSlot"));
}

TEST_F(GarageTest, AFlickLandsWhereThePointerIsReleased) {
  PickUp(Slot(0));
  // No move event is sent over the target, so the drop must use the position of the release and
  // not that of the last move.
  game->Send({Kind::PointerUp, Centre(Slot(2).Object())});
  EXPECT_THAT(Board(3), ElementsAre(0, 0, 1));
}

TEST_F(GarageTest, CarsRaceUntilTheTrackIsFullAndATapCallsOneBack) {
  const int places = TrackManager::Instance().selectTrack()->TotalTrackSlotCount();
  // With the starter there is one car more than the track has places, in slots 0 to places, so the
  // last drag of the loop must be refused. Slot 4 has to stay empty for the check further down,
  // which holds for up to 3 places.
  TQUtil::ReceiveReward(RewardType::Car, 1, places);
  for (int i = 0; i <= places; ++i) Drag(Slot(i), kStartLine);
  ExpectAlert("AlertWarningTrackSlot");
  EXPECT_EQ(Slot(places).car()->Status, CarStatus::Wait);

  Drag(Slot(0), Slot(4));
  EXPECT_TRUE(Slot(4).isEmpty()) << "a racing car cannot be picked up";
  EXPECT_TRUE(game->IsVisible("CarSlot#0.m_racingIconObject"));

  // Calling one car back frees a place, and the car refused before can now start.
  game->Tap(Slot(0).Object());
  EXPECT_FALSE(game->IsVisible("CarSlot#0.m_racingIconObject"));
  Drag(Slot(places), kStartLine);
  EXPECT_EQ(Slot(places).car()->Status, CarStatus::Play);
}

TEST_F(GarageTest, AnIconFlyingHomeIgnoresThePointer) {
  Drag(Slot(0), kStartLine);
  // Tapping a racing car calls it back, and its icon is still in flight when the next events
  // arrive.
  game->Tap(Slot(0).Object());
  ASSERT_TRUE(game->IsVisible("DragObject"));

  const Vec2 elsewhere = Centre(Slot(4).Object());
  game->Send({Kind::PointerDown, elsewhere});
  // The icon must not jump to the pointer. The release over empty slot 4 must not drop the car
  // there either.
  EXPECT_GT(Length(Centre(Select("DragObject")) - elsewhere), 100);
  game->Send({Kind::PointerUp, elsewhere});
  game->Wait(0.5);
  EXPECT_THAT(Board(5), ElementsAre(1, 0, 0, 0, 0));
  EXPECT_EQ(Slot(0).car()->Status, CarStatus::Wait);
}

TEST_F(GarageTest, ASaleNeedsConfirmingAndPaysTheCarsValue) {
  const auto gold = Wealth::Instance().Gold();
  const int value = Slot(0).car()->Data->SellGold;
  Drag(Slot(0), kSell);
  // Going back declines the sale, so the car must still be in its slot.
  game->Back();
  game->Wait(0.4);
  EXPECT_THAT(Board(1), ElementsAre(1));

  Drag(Slot(0), kSell);
  game->Tap("WarningPopup.OnClickOK");
  game->Wait(0.4);
  EXPECT_THAT(Board(1), ElementsAre(0));
  EXPECT_THAT(CarManager::Instance().Cars(), IsEmpty());
  EXPECT_EQ(Wealth::Instance().Gold(), gold + value);
}

// The first round merges two of kind 1 into a 2, and the second reads that 2 and gives another to
// match. The merged car ends up in slot 0 whichever of the two was held, and the late release over
// slot 4 must move nothing.
TEST_F(GarageTest, AnAutomaticMergeEndsTheDragOfEitherOfItsCars) {
  for (const int dragged : {0, 1}) {
    const int kind = Slot(0).car()->Data->id;
    Give({kind});
    PickUp(Slot(dragged));
    GarageUI::Find()->AutoMergeCar();
    game->Send({Kind::PointerUp, Centre(Slot(4).Object())});
    EXPECT_FALSE(game->IsVisible("DragObject"));
    EXPECT_EQ(Board(1)[0], kind + 1);
    EXPECT_TRUE(Slot(4).isEmpty());
  }
}

TEST_F(GarageTest, AnAutomaticMergeCallsOffTheSaleOfItsCar) {
  Give({1});
  Drag(Slot(0), kSell);
  // Merges while the sale is still waiting for its answer, so the OK below refers to a car that
  // has since become part of another.
  GarageUI::Find()->AutoMergeCar();
  const auto gold = Wealth::Instance().Gold();
  game->Tap("WarningPopup.OnClickOK");
  game->Wait(0.4);
  EXPECT_THAT(Board(1), ElementsAre(2));
  EXPECT_EQ(Wealth::Instance().Gold(), gold);
}

TEST_F(GarageTest, ARewardThatArrivesDuringAMergeKeepsTheFreedSlot) {
  Give({1});
  // The merge raises experience, so this handler gives a car in the middle of it. Slot 1, just
  // freed, must take the 7, and the end of the merge must not clear it again.
  TQUser::Instance().OnChangeExp.Connect([](int) { Give({7}); });
  Drag(Slot(1), Slot(0));
  EXPECT_THAT(Board(2), ElementsAre(2, 7));
}

TEST_F(GarageTest, TheUpgradeMergesTheLowestWaitingPairEveryPeriod) {
  OwnSlots(6);
  // The board becomes 1, 3, 2, 3, 2, 1. Racing takes the car in slot 0 out of the choice, so the
  // pair of kind 1 does not count and the 2s in slots 2 and 4 are the lowest waiting pair.
  Give({3, 2, 3, 2, 1});
  Drag(Slot(0), kStartLine);
  const auto upgrade = BuffManager::Instance().GetBuff(SkillType::AutoFusion);
  upgrade->OnEnchant();
  upgrade->Value = 1;
  // Sent after the value is set, so that listeners read the period of 1 and not the earlier value.
  Broadcast("OnChangeAutoMergeBuff");

  game->Wait(0.9);
  EXPECT_THAT(Board(6), ElementsAre(1, 3, 2, 3, 2, 1));
  game->Wait(0.2);
  EXPECT_THAT(Board(6), ElementsAre(1, 3, 3, 3, 0, 1));
  EXPECT_EQ(game->Text("CarSlot#2.m_alertLabel"), LangPack::Get("SelfAlertAutoMerge"));
  // Slots 1, 2 and 3 now all hold a 3. The first two merge into a 4 in slot 1, and the third car
  // is left over.
  game->Wait(1);
  EXPECT_THAT(Board(6), ElementsAre(1, 4, 0, 3, 0, 1));
}

TEST_F(GarageTest, TheUpgradeWaitsInSilenceForAPairWhileTheButtonStillWarns) {
  const auto upgrade = BuffManager::Instance().GetBuff(SkillType::AutoFusion);
  upgrade->OnEnchant();
  upgrade->Value = 1;
  Broadcast("OnChangeAutoMergeBuff");
  // The starter is alone, so no period finds a pair. The alert is read halfway through each
  // period, so a warning from the end of the one before would still have only half a second of
  // age.
  for (int period = 0; period < 4; ++period) {
    game->Wait(0.5);
    EXPECT_EQ(game->Alert(), std::nullopt) << "period " << period;
    game->Wait(0.5);
  }

  Select("GameUI").Find("QuickMerge")->SetActive(true);
  TQUser::Instance().SetQuickMergeTime(10);
  game->Tap("GameUI.onClickQuickMerge");
  ExpectAlert("AlertWarningFusionCar");
}

TEST_F(GarageTest, TheLastNormalPairBecomesARareCarOnItsTeamsPage) {
  Give({10, 10});
  // Two of kind 10 leave the normal page altogether. The result is a rare car, and the first
  // visible slot must hold it, so the panel has to turn to that team's page.
  Drag(Slot(2), Slot(1));
  const auto rare = CarManager::Instance().Cars().back();
  ASSERT_EQ(rare->Data->Type, GarageType::Rare);
  EXPECT_THAT(Board(3), ElementsAre(1, 0, 0));
  EXPECT_EQ(Visible<CarSlot>().car(), rare);
}

TEST_F(GarageTest, TheFirstSpecialMergeOnlyExplainsItself) {
  constexpr int kTeam = Config::CONST_NIGHTMARE_TEAM_ID;
  game->Tap("znToggleButtonsB.m_buttons#5");
  ExpectAlert("NightmareCarHelpDesc");
  Give({71, 71});

  // The first attempt opens the explanation and leaves both cars in place. The same drag, repeated
  // after the popup is closed, does merge them.
  Drag(Slot(1, kTeam), Slot(0, kTeam));
  EXPECT_THAT(game->Popups(), ElementsAre("FaqDetailPopup"));
  EXPECT_THAT(Board(2, kTeam), ElementsAre(71, 71));
  game->Back();
  game->Wait(0.4);

  Drag(Slot(1, kTeam), Slot(0, kTeam));
  EXPECT_THAT(Board(2, kTeam), ElementsAre(72, 0));
}

TEST_F(GarageTest, HoldingARareCarShowsItsDetails) {
  game->Hold(Slot(0).Object(), 1.1);
  EXPECT_THAT(game->Popups(), IsEmpty());

  Give({11});
  game->Tap("znToggleButtonsB.m_buttons#1");
  // Too short a hold. The wait after it brings the total to 1.2, longer than the hold that
  // succeeds below, so time after the release must not count.
  game->Hold(Slot(0, 1).Object(), 0.8);
  game->Wait(0.4);
  EXPECT_THAT(game->Popups(), IsEmpty());
  game->Hold(Slot(0, 1).Object(), 1.1);
  EXPECT_THAT(game->Popups(), ElementsAre("CarInfoPopup"));
}

TEST_F(GarageTest, BoxesOpenOnATapOrByThemselvesAndWaitWhileTheGarageIsFull) {
  Give({2, 3});
  // Two of the three boxes fill slots 3 and 4, and the third is kept back, as the saved reward
  // marker shows.
  TQUtil::ReceiveReward(RewardType::CarBox, 3, 3);
  EXPECT_TRUE(game->IsVisible("GarageUI.m_savedRewardObject"));

  game->Tap(Slot(3).Object());
  EXPECT_TRUE(Slot(3).car());
  game->Wait(Config::AUTO_OPEN_CAR_BOX_SEC - 1);
  EXPECT_FALSE(Slot(4).car());
  game->Wait(1);
  EXPECT_TRUE(Slot(4).car());

  // Selling frees slot 0; the waiting box must drop into it and the marker disappear.
  Drag(Slot(0), kSell);
  game->Tap("WarningPopup.OnClickOK");
  game->Wait(0.4);
  EXPECT_TRUE(game->IsVisible("CarSlot#0.m_boxAnimation"));
  EXPECT_FALSE(game->IsVisible("GarageUI.m_savedRewardObject"));
}

TEST_F(GarageTest, TheLockedSlotIsBoughtAndTheNextOneOffered) {
  Wealth::Instance().AddDiamond(10000);
  // Slot 4 is empty but owned, so tapping it must not offer a purchase.
  game->Tap(Slot(4).Object());
  EXPECT_THAT(game->Popups(), IsEmpty());

  game->Tap(Slot(5).Object());
  game->WaitForPopup(PopupType::UnlockGarageSlotPopup);
  game->Tap("UnlockGarageSlotPopup.onClickBuy");
  game->Wait(0.4);
  EXPECT_FALSE(Slot(5).isLock);
  EXPECT_TRUE(Slot(6).isLock && Slot(6).IsActive());
}

TEST_F(GarageTest, ThePanelReopensOnTheSamePageHoweverFastItIsToggled) {
  game->Tap("znToggleButtonsB.m_buttons#2");
  // Measured after the page is switched and while the panel is open, for comparison once it has
  // been closed and reopened.
  const Rect panel = Driver::Bounds(Select("GarageUI")), slot = Driver::Bounds(Slot(0, 2).Object());
  // An odd number of taps on an open panel must leave it closed, even though they follow each
  // other without waiting.
  for (int tap = 0; tap < 3; ++tap) game->Tap("GameUI.onClickGarage");
  game->Wait(0.6);
  EXPECT_FALSE(game->IsVisible("CarSlot"));
  EXPECT_LT(Driver::Bounds(Select("GarageUI")).Size().y, panel.Size().y / 2);

  game->Tap("GarageUI.m_touchObject");
  game->Wait(0.7);
  EXPECT_EQ(Driver::Bounds(Select("GarageUI")), panel);
  // Compares addresses, so the first visible slot must be that very slot of team 2 and not merely
  // one that looks the same.
  EXPECT_EQ(&Visible<CarSlot>(), &Slot(0, 2));
  EXPECT_EQ(Driver::Bounds(Slot(0, 2).Object()), slot);
}

}  // namespace
}  // namespace torqlet
