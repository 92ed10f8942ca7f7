/*
 * Buys through the shop popup as a player would, with money, badges, gems, adverts and the test
 * store, and checks the wallet, the limits and the popups that follow. Shop offers lookups into
 * the shop table and taps on its cells, and ShopDraw adds following a car draw to its end.
 * Expected amounts come mostly from the table rows, so a change of price or reward seldom needs a
 * change here. Many purchases are double-tapped, because a second tap must not charge twice. A
 * test that alters a row does so before opening the popup that shows it.
 */
#include <algorithm>

#include "app/store/BillingManager.h"
#include "data/records/Wealth.h"
#include "data/tables/ShopTable.h"
#include "engine/core/Random.h"
#include "engine/platform/Device.h"
#include "engine/widgets/Sprite.h"
#include "framework/Config.h"
#include "player/garage/CarBoxManager.h"
#include "player/garage/CarManager.h"
#include "player/limits/ShopStorageManager.h"
#include "player/user/TQUser.h"
#include "player/util/Icons.h"
#include "player/util/Popups.h"
#include "tests/scenarios/GarageScenario.h"
#include "ui/UiEvents.h"
#include "ui/widgets/buttons/CountingButtonUI.h"
#include "ui/widgets/buttons/znUIButton.h"

namespace torqlet {
namespace {

using testing::ElementsAre;

constexpr int kFreeGold = 9, kFreeDiamonds = 10, kRookiePack = 12, kTeamPack = 13, kWeeklyPack = 14, kGoldBox = 20;
// Also the upper bound when badges are summed over the teams, so it has to be the highest team id.
constexpr int kMidnight = Config::CONST_NIGHTMARE_TEAM_ID;

class Shop : public GarageScenario {
 protected:
  static Wealth& Wallet() { return Wealth::Instance(); }
  static ShopTable::RowPtr Row(int id) { return ShopTable::GetData(id); }
  /// For a row that the game's own table does not have.
  static ShopData& Edit(int id) { return const_cast<ShopData&>(*Row(id)); }

  // Types and values are parallel lists: with types Gold, Diamond and values 5, 10, asking for
  // Diamond finds index 1 and returns 10. A type that the pool lacks gives an index past the last
  // type, so ask only for what the row contains.
  static int Holds(int id, RewardType type) {
    const auto pool = Row(id)->RewardPoolData();
    return pool->RewardValues.at(std::ranges::find(pool->RewardTypes, type) - pool->RewardTypes.begin());
  }

  static int Bought(int id) {
    const auto record = ShopStorageManager::Instance().Get(Row(id));
    // A row that was not bought yet may have no record, which counts as 0.
    return record ? record->count : 0;
  }

  // Badge rewards are checked by their total, so the tests need not know which team received them.
  static std::int64_t AllBadges() {
    std::int64_t sum = 0;
    for (int team = 1; team <= kMidnight; ++team) sum += Wallet().GetTeamBadge(team);
    return sum;
  }

  /// The selector of a member of the cell that shows the row on the page of other goods.
  static std::string Other(int id, std::string_view member = "onClick") {
    // Cells follow the order of the table's list, so the row's position is the cell's number: the
    // third row gives OtherShopCell#2. The row has to be on that page, or the number points past
    // the last cell.
    const auto rows = ShopTable::GetData(ShopMenuType::Other);
    return Format("OtherShopCell#{0}.{1}", std::ranges::find(rows, Row(id)) - rows.begin(), member);
  }

  static bool IsOnSale(std::string_view button) { return Select(button).Get<znUIButton>()->Enabled(); }

  void OpenAt(ShopTabMenu tab) {
    game->Tap("GameUI.onClickShop");
    game->WaitForPopup(PopupType::ShopPopup);
    TapTab(tab);
  }

  void TapTab(ShopTabMenu tab) { game->Tap(Format("ShopPopup.m_menu/{0}", tab)); }

  /// The second tap lands on whatever is there by then.
  void DoubleTap(const std::string& selector) {
    // The position is worked out before the first tap, because afterwards the button may be
    // covered or gone. The second tap is sent as bare pointer events, which need no selector to be
    // found.
    const Vec2 place = Driver::Bounds(Select(selector)).Centre();
    game->Tap(selector);
    game->Wait(0.05);
    game->Send({.kind = InputEvent::Kind::PointerDown, .position = place});
    game->Send({.kind = InputEvent::Kind::PointerUp, .position = place});
  }

  // Waits first, so it can be called while the popup is still on its way.
  void Dismiss(PopupType type) {
    game->WaitForPopup(type);
    game->Back();
  }

  // Takes the way out that a shortage offers. The shop may then stand on another tab, so a test
  // that goes on buying chooses its tab again.
  void GoToShop() {
    game->WaitForPopup(PopupType::ShopInducePopup);
    game->Tap("ShopInducePopup.OnClickOK");
    game->WaitForPopup(PopupType::ShopPopup);
  }
};

TEST_F(Shop, ASecondOpenerOnlyTurnsThePage) {
  std::string closed;
  TQUtil::ShowShopPopup(nullptr, [&] { closed += "first"; });
  game->WaitForPopup(PopupType::ShopPopup);
  EXPECT_TRUE(game->IsVisible("PackageShopLayer"));

  // The shop is already open, so the call returns false and its callback is dropped; only the page
  // changes. The call after it names no tab and must leave the page alone.
  EXPECT_FALSE(TQUtil::ShowShopPopup(ShopTabMenu::Other, [&] { closed += "second"; }));
  TQUtil::ShowShopPopup();
  EXPECT_TRUE(game->IsVisible("OtherShopLayer"));
  EXPECT_FALSE(game->IsVisible("PackageShopLayer"));

  game->Tap("ShopPopup.OnClickCancel");
  game->WaitUntil([&] { return game->Popups().empty(); });
  EXPECT_EQ(closed, "first");
}

TEST_F(Shop, DiamondsComeOnlyFromAConfirmedPurchase) {
  OpenAt(ShopTabMenu::Cash);
  // Row 1 of the list belongs to cell 1, so the price and the reward can be looked up for the cell
  // that is tapped.
  const auto row = ShopTable::GetData(ShopMenuType::Diamond).at(1);
  EXPECT_EQ(game->Text("CashShopCell#1.m_button"), BillingManager::GetProduct(row->InappID())->price);

  game->Tap("CashShopCell#1.onClick");
  // Calling the purchase off must give nothing and also end the busy state, or the next attempt
  // would be blocked.
  game->CancelPurchase();
  EXPECT_EQ(Wallet().Diamond(), 0);
  EXPECT_FALSE(game->IsBusy());

  DoubleTap("CashShopCell#1.onClick");
  game->ConfirmPurchase();
  Dismiss(PopupType::RewardPopup);
  EXPECT_EQ(Wallet().Diamond(), Holds(row->id, RewardType::Diamond));
  // A second purchase started by the double tap would show its sheet here.
  EXPECT_FALSE(game->IsVisible("TestStoreSheet"));
}

TEST_F(Shop, PackagesAreListedByIndexAndSoldUpToTheirLimit) {
  // The lowest index moves the weekly pack to the front. The selector without a number then means
  // that pack, and the rookie pack becomes cell 1.
  Edit(kWeeklyPack).Index = -1;
  OpenAt(ShopTabMenu::Package);
  EXPECT_EQ(game->Text("PackageShopCell.m_nameLabel"), Row(kWeeklyPack)->name_eng());
  EXPECT_TRUE(game->IsVisible("PackageShopCell.m_renewalObject"));
  EXPECT_FALSE(game->IsVisible("PackageShopCell.m_tagObject"));
  EXPECT_FALSE(game->IsVisible("PackageShopCell.m_rewardObjects#3"));

  game->Tap("PackageShopCell#1.onClick");
  game->ConfirmPurchase();
  Dismiss(PopupType::PurchaseResultPopup);
  EXPECT_EQ(Wallet().Diamond(), Holds(kRookiePack, RewardType::Diamond));
  // One of one bought: the description and the button must both change at once, without reopening
  // the shop.
  EXPECT_EQ(game->Text("PackageShopCell#1.m_descLabel"), LangPack::Format("PurchaseLimit_Account", 1, 1));
  EXPECT_FALSE(IsOnSale("PackageShopCell#1.m_button"));
}

TEST_F(Shop, APaidPackageIsGrantedWhateverItsResultPopupAndThoughTheShopHasClosed) {
  // Names no real popup, so the purchase has to fall back on the general result popup.
  Edit(kRookiePack).ResultPopupType = PopupType::OutOfIndex;
  OpenAt(ShopTabMenu::Package);
  game->Tap("PackageShopCell.onClick");
  // The shop goes away between the tap and the confirmation, so neither the grant nor the count
  // may depend on it still being open.
  PopupUI::HideAllPopup();
  game->ConfirmPurchase();
  game->WaitForPopup(PopupType::PurchaseResultPopup);
  EXPECT_EQ(Wallet().Diamond(), Holds(kRookiePack, RewardType::Diamond));
  EXPECT_EQ(Bought(kRookiePack), 1);
}

TEST_F(Shop, BuyingAnOfferClosesItAndListsEachKindOfCarWithItsCount) {
  // The pack's two keys each draw one of twelve rare cars, in about twelfths of the range from car 11 on. The first
  // draw decides the first car, and whatever comes between it and the second car's draw takes the second value too.
  const struct {
    float firstDraw, laterDraws;
    std::vector<std::pair<int, std::string>> shown;
  } cases[] = {{0.01f, 0.1f, {{11, "1"}, {12, "1"}}}, {0.26f, 0.26f, {{14, "2"}}}};
  // Each case buys the pack once, so the limit has to allow as many purchases as there are cases.
  Edit(kTeamPack).PurchaseLimitValue = std::size(cases);
  // Worked through with twelve cars from 11 on: 0.01 × 12 = 0.12 gives car 11 and 0.1 × 12 = 1.2
  // gives car 12, two cells of one. 0.26 × 12 = 3.12 gives car 14 both times, so a single cell
  // shows 2.
  for (const auto& [firstDraw, laterDraws, shown] : cases) {
    SCOPED_TRACE(shown.front().first);
    const std::size_t carsBefore = CarManager::Instance().Cars().size();
    ScriptedRandom::Install().QueueValues({firstDraw, laterDraws, laterDraws, laterDraws});
    game->Open(PopupType::PackagePopup, std::make_shared<PackagePopupData>(Row(kTeamPack)));
    game->Tap("PackageShopCell.onClick");
    game->ConfirmPurchase();
    game->WaitForPopup(PopupType::PurchaseResultPopup);
    // The offer has closed by itself; only the result is left.
    EXPECT_THAT(game->Popups(), ElementsAre("PurchaseResultPopup"));
    EXPECT_EQ(CarManager::Instance().Cars().size(), carsBefore + 2);

    for (std::size_t i = 0; i < shown.size(); ++i) {
      const std::string cell = Format("PurchaseResultPopup.m_carCells#{0}", i);
      EXPECT_EQ(Select(cell + ".m_iconSprite").Get<Sprite>()->Image(),
                TQUtil::GetRewardIcon(RewardType::Car, shown[i].first));
      EXPECT_EQ(game->Text(cell), shown[i].second);
    }
    // The cell after the last expected one must be hidden, or two equal cars could be listed twice
    // unnoticed.
    EXPECT_FALSE(game->IsVisible(Format("PurchaseResultPopup.m_carCells#{0}", shown.size())));
    game->Back();
    game->WaitUntil([&] { return game->Popups().empty(); });
  }
  EXPECT_EQ(Bought(kTeamPack), 2);
}

TEST_F(Shop, OnlyPaidPurchasesCountAgainstADailyLimit) {
  Edit(kGoldBox).PurchaseLimitValue = 2;
  const std::int64_t gold = Wallet().Gold();
  OpenAt(ShopTabMenu::Other);
  // The starting gold does not reach the price, so the tap leads to the shortage popup and must
  // leave the count at 0.
  game->Tap(Other(kGoldBox));
  game->WaitForPopup(PopupType::ShopInducePopup);
  EXPECT_EQ(game->Text("ShopInducePopup.m_descLabel"), LangPack::Get("ShopInducePopupDescGold"));
  GoToShop();
  EXPECT_EQ(Bought(kGoldBox), 0);

  // Money for three boxes against a limit of two. Each box is double-tapped but paid once, so
  // exactly one price is left over at the end.
  Wallet().AddGold(3 * Row(kGoldBox)->Price);
  for (int bought = 1; bought <= 2; ++bought) {
    DoubleTap(Other(kGoldBox));
    Dismiss(PopupType::RewardPopup);
    EXPECT_EQ(game->Text(Other(kGoldBox, "LimitLabel")), LangPack::Format("PurchaseLimit_Day", 2, bought));
  }
  EXPECT_EQ(Wallet().Gold(), gold + Row(kGoldBox)->Price);
  EXPECT_FALSE(IsOnSale(Other(kGoldBox, "m_button")));
}

TEST_F(Shop, ALimitReachedElsewhereStopsATapOnAStaleCell) {
  Edit(kGoldBox).PurchaseLimitValue = 1;
  Wallet().AddGold(Row(kGoldBox)->Price);
  const std::int64_t gold = Wallet().Gold();
  OpenAt(ShopTabMenu::Other);
  // Uses up the limit behind the page's back, so the cell still looks available. The tap has to
  // check the limit again, take no gold and bring the button up to date.
  ShopStorageManager::Instance().Purchase(Row(kGoldBox));
  game->Tap(Other(kGoldBox));
  EXPECT_EQ(Wallet().Gold(), gold);
  EXPECT_FALSE(IsOnSale(Other(kGoldBox, "m_button")));
}

TEST_F(Shop, ABoxCostsDiamondsAndAShortageLeadsToThem) {
  constexpr int kBox = Config::CONST_SUPER_RARE_BOX_SHOP_ID;
  // One diamond short of two boxes. At a price of 100 that is 199: the first box leaves 99, and
  // the second tap must lead to the diamond page and charge nothing.
  Wallet().AddDiamond(2 * Row(kBox)->Price - 1);
  const std::size_t boxes = CarBoxManager::Instance().CarBoxs().size();
  OpenAt(ShopTabMenu::Other);
  game->Tap(Other(kBox));
  Dismiss(PopupType::RewardPopup);
  game->Tap(Other(kBox));
  GoToShop();
  EXPECT_TRUE(game->IsVisible("CashShopLayer"));
  EXPECT_EQ(Wallet().Diamond(), Row(kBox)->Price - 1);
  EXPECT_EQ(CarBoxManager::Instance().CarBoxs().size(), boxes + 1);
}

TEST_F(Shop, BadgeBoxesAreBoughtByTheNumberAndCountedOncePaid) {
  constexpr int kBox = Config::CONST_TEAM_BADGE_CASH;
  Edit(kBox).PurchaseLimitType = PurchaseLimitType::Day;
  // The limit counts purchases, not boxes: two boxes bought in one go use it up once.
  Edit(kBox).PurchaseLimitValue = 1;
  const int price = Row(kBox)->Price;
  Wallet().AddDiamond(2 * price);
  const auto pick = [&](int count) {
    game->Tap(Other(kBox));
    game->WaitForPopup(PopupType::PurchasePopup);
    EXPECT_EQ(game->Text("PurchasePopup.m_button"), std::to_string(price));
    // The counter starts at 1, so a count of 3 takes two taps, and the button must follow with
    // three times the price.
    for (int i = 1; i < count; ++i) game->Tap("CountingButtonUI.onPressPlus");
    EXPECT_EQ(game->Text("PurchasePopup.m_button"), std::to_string(count * price));
    DoubleTap("PurchasePopup.onClick");
  };

  OpenAt(ShopTabMenu::Other);
  // Three boxes cost more than the two paid for above, so nothing is bought and the count of
  // purchases stays at 0.
  pick(3);
  GoToShop();
  EXPECT_THAT(game->Popups(), ElementsAre("ShopPopup"));
  EXPECT_EQ(Bought(kBox), 0);

  TapTab(ShopTabMenu::Other);
  pick(2);
  Dismiss(PopupType::PurchaseResultPopup);
  EXPECT_EQ(Wallet().Diamond(), 0);
  EXPECT_EQ(AllBadges(), 2 * Holds(kBox, RewardType::TeamBadge));
  EXPECT_THAT(game->Popups(), ElementsAre("ShopPopup"));
  EXPECT_FALSE(IsOnSale(Other(kBox, "m_button")));
}

TEST_F(Shop, AmountsAreWrittenInGroupsOfThousands) {
  Wallet().AddGem(12'345);
  Wallet().AddDiamond(99 * Row(Config::CONST_TEAM_BADGE_CASH)->Price);
  OpenAt(ShopTabMenu::Other);
  EXPECT_EQ(game->Text("WealthUI#1.m_gemValueLabel"), "12,345");
  EXPECT_EQ(game->Text(Other(kGoldBox, "m_button")), "100,000");

  game->Tap(Other(Config::CONST_TEAM_BADGE_CASH));
  game->WaitForPopup(PopupType::PurchasePopup);
  // Stepping down from 1 wraps to the top, 99. The button shows 2,970, which is 30 a box, and the
  // diamonds added above cover exactly that.
  game->Tap("CountingButtonUI.onPressMinus");
  EXPECT_EQ(game->Text("PurchasePopup.m_button"), "2,970") << "99 boxes";
  game->Tap("PurchasePopup.onClick");
  game->WaitForPopup(PopupType::PurchaseResultPopup);
  game->Back();

  // Changed with the shop still open, so the reward that follows must already use the German point
  // as its separator.
  LangPack::ChangeLangType(LangType::GER);
  DoubleTap(Other(kFreeGold));
  game->WatchAdvert();
  game->WaitForPopup(PopupType::RewardPopup);
  EXPECT_EQ(game->Text("RewardPopup.m_valueLabel"), "1.000 Gold");
}

TEST_F(Shop, AHeldStepperStopsAtEitherEndWhereATapWrapsRound) {
  OpenAt(ShopTabMenu::Other);
  game->Tap(Other(Config::CONST_TEAM_BADGE_CASH));
  game->WaitForPopup(PopupType::PurchasePopup);
  const auto count = [] { return Visible<CountingButtonUI>().Count(); };
  // Held long enough to pass the end if it did not stop there. The single tap after it must wrap
  // from 99 to 1.
  game->Hold("CountingButtonUI.onPressPlus", 5);
  EXPECT_EQ(count(), 99);
  game->Tap("CountingButtonUI.onPressPlus");
  EXPECT_EQ(count(), 1);
  // The press wraps to the top, and holding on runs down to the bottom.
  game->Hold("CountingButtonUI.onPressMinus", 5);
  EXPECT_EQ(count(), 1);
}

TEST_F(Shop, FreeGoldNeedsTheWholeVideoAndThenCoolsDown) {
  const std::int64_t gold = Wallet().Gold();
  OpenAt(ShopTabMenu::Other);
  // Without a network the tap must raise the alert instead of starting a video. The override is
  // removed before the next attempt.
  Device::Instance().forcedReachability = false;
  game->Tap(Other(kFreeGold));
  ExpectAlert("WarningNetworkConnectDesc");
  Device::Instance().forcedReachability.reset();
  game->Tap(Other(kFreeGold));
  game->AbortAdvert();
  EXPECT_EQ(Wallet().Gold(), gold);

  DoubleTap(Other(kFreeGold));
  game->WatchAdvert();
  Dismiss(PopupType::RewardPopup);
  // The gold is worth ten car purchases at the current price, not a fixed amount, and is paid once
  // despite the double tap.
  EXPECT_EQ(Wallet().Gold(), gold + 10 * RecordManager::Instance().CarPurchasePrice());
  EXPECT_TRUE(game->IsVisible(Other(kFreeGold, "m_timerUI")));
  EXPECT_FALSE(IsOnSale(Other(kFreeGold, "m_button")));

  // One second past the interval, so the wait is over for certain. The open page has to notice by
  // itself.
  game->DeviceClock().AdvanceSeconds(Row(kFreeGold)->AdIntervalSec + 1);
  game->Wait(0.1);
  EXPECT_EQ(game->Text(Other(kFreeGold, "m_button")), "FREE");
  EXPECT_TRUE(IsOnSale(Other(kFreeGold, "m_button")));
}

TEST_F(Shop, FreeBadgesDoubleEveryTenLevels) {
  constexpr int kBox = Config::CONST_TEAM_BADGE_AD;
  Preferences::Instance().SetInt(Config::SAVE_PLAYER_LEVEL_KEY, 25);
  // The level was written straight into the saved data, so the user has to load it again before
  // the shop works out its amounts.
  TQUser::Instance().LoadPlayerInfo();
  // Level 25 has passed two steps of ten, so the amount is doubled twice, which is the 4. The rest
  // is 2 times the badges in the pool.
  const int badges = 4 * 2 * Holds(kBox, RewardType::TeamBadge);
  OpenAt(ShopTabMenu::Other);
  EXPECT_EQ(game->Text(Other(kBox, "m_descLabel")), LangPack::Format("ShopAdTeamBadgeDesc", badges));
  game->Tap(Other(kBox));
  game->WatchAdvert();
  game->WaitForPopup(PopupType::PurchaseResultPopup);
  EXPECT_EQ(AllBadges(), badges);
}

TEST_F(Shop, AVideoIsRewardedAndCountedThoughTheShopHasClosed) {
  OpenAt(ShopTabMenu::Other);
  game->Tap(Other(kFreeDiamonds));
  // As with a paid package, the reward and the count belong to the finished video and not to the
  // open shop.
  PopupUI::HideAllPopup();
  game->WatchAdvert();
  game->WaitForPopup(PopupType::RewardPopup);
  EXPECT_EQ(Wallet().Diamond(), Holds(kFreeDiamonds, RewardType::Diamond));
  EXPECT_EQ(Bought(kFreeDiamonds), 1);
}

class ShopDraw : public Shop {
 protected:
  static int MidnightCars() { return CarManager::Instance().GetCarCount(GarageType::Rare, kMidnight); }

  /// Lets the reveal run, and returns to the shop. True when the car was presented as that of a new team.
  bool WatchReveal() {
    // Remembers the car popup's data when it is requested, since the popup itself may be gone by
    // the time of the checks. The connection ends with the Lifetime object, which has to be in
    // this function because the callback writes to its local variable.
    std::shared_ptr<CarInfoPopupData> shown;
    const Lifetime listening;
    UiEvents::Instance().PopupRequested.Connect(listening, [&](const PopupInfo& info) {
      if (const auto data = info.Data<CarInfoPopupData>()) shown = data;
    });
    EXPECT_THAT(game->Popups(), ElementsAre("ShopPopup", "GachaResultPopup"));
    game->WaitUntil([&] { return shown != nullptr; });
    // The new car is added at the end of the list, so the last one must be the one presented.
    EXPECT_EQ(shown->Car, CarManager::Instance().Cars().back());
    // The popups of the reveal are closed one by one, with a pause for the next to appear, until
    // only the shop is left.
    while (game->Popups().size() > 1) {
      PopupUI::HidePopup();
      game->Wait(0.3);
    }
    return shown->isViewUnlockUI;
  }
};

TEST_F(ShopDraw, TheFirstEventDrawCostsATenthAndBringsTheTeam) {
  const std::string draw = "EventShopLayer.onClickNightmareGacha";
  const int price = Row(Config::CONST_NIGHTMARE_SHOP_GACHA_ID)->Price;
  OpenAt(ShopTabMenu::Event);
  game->Tap(draw);
  GoToShop();
  EXPECT_TRUE(game->IsVisible("OtherShopLayer"));

  TapTab(ShopTabMenu::Event);
  EXPECT_TRUE(game->IsVisible("EventShopLayer.m_saleObject"));
  // Exactly enough for one draw at a tenth and one at the full price. With a price of 500 that is
  // 550: the first draw leaves 500 and the second leaves 0.
  Wallet().AddTeamBadge(kMidnight, price / 10 + price);
  DoubleTap(draw);
  EXPECT_TRUE(WatchReveal());
  EXPECT_EQ(Wallet().GetTeamBadge(kMidnight), price);
  EXPECT_FALSE(game->IsVisible("EventShopLayer.m_saleObject"));

  game->Tap(draw);
  // The team is known by now, so the second draw must not present it as new.
  EXPECT_FALSE(WatchReveal());
  EXPECT_EQ(Wallet().GetTeamBadge(kMidnight), 0);
  EXPECT_EQ(MidnightCars(), 2);
}

TEST_F(ShopDraw, AGemDrawAlsoBringsTheTeam) {
  OpenAt(ShopTabMenu::Gem);
  game->Tap("FixedShopCell.onClick");
  ExpectAlert("AlertWarningLackGem");

  // Exactly one draw's worth, so a wallet of 0 shows that the full price was taken: the tenth is
  // for the event draw only.
  Wallet().AddGem(Row(Config::CONST_RANDOM_GEM_NIGHTMARE_GACHA_SHOP_ID)->Price);
  game->Tap("FixedShopCell.onClick");
  EXPECT_TRUE(WatchReveal());
  EXPECT_EQ(Wallet().Gem(), 0);
  EXPECT_EQ(MidnightCars(), 1);
}

TEST_F(ShopDraw, NothingIsSoldIntoAFullGarage) {
  constexpr int kPlenty = 5000;
  // These cars take up the room for rare cars. Gems and badges are plentiful, so a refusal can
  // only come from the garage.
  Give({71, 76, 81});
  Wallet().AddGem(kPlenty);
  Wallet().AddTeamBadge(kMidnight, kPlenty);
  PopupUI::HideAllPopup();
  OpenAt(ShopTabMenu::Event);
  game->Tap("EventShopLayer.onClickNightmareGacha");
  ExpectAlert("AlertWarningRareGarageSlot");

  TapTab(ShopTabMenu::Gem);
  game->Tap("FixedShopCell#1.onClick");
  // An empty result fails as well, so an alert has to be showing and its text has to name the
  // team.
  EXPECT_THAT(game->Alert(), testing::Optional(testing::HasSubstr("Midnight")));
  // Both balances are untouched: the room is checked before anything is charged.
  EXPECT_EQ(Wallet().Gem(), kPlenty);
  EXPECT_EQ(Wallet().GetTeamBadge(kMidnight), kPlenty);
}

}  // namespace

}  // namespace torqlet
