/*
 * Each function first asks the game's managers whether its offer stands and returns false before
 * tapping anything if it does not; otherwise it works the screen through Hands, by selector, as a
 * player would. Nothing is remembered between calls, so wallet, quest and video limits are read
 * afresh each time. The first taps aim at the garage screen, so a call counts on no unrelated
 * popup lying over it.
 */
#include "tools/pacing/Offers.h"

#include <fmt/format.h>

#include "data/records/Wealth.h"
#include "data/tables/ConfigTable.h"
#include "data/tables/ShopTable.h"
#include "framework/Config.h"
#include "game/effects/DecorationObject.h"
#include "player/garage/StorageManager.h"
#include "player/limits/AdvertisementStorageManager.h"
#include "player/limits/ShopStorageManager.h"
#include "player/progress/AchievementManager.h"
#include "player/progress/QuestManager.h"
#include "player/progress/RecordManager.h"
#include "player/user/TQUser.h"
#include "player/wiring/PopupArguments.h"
#include "screens/shop/OtherShopCell.h"
#include "tools/pacing/Holdings.h"

namespace torqlet::pacing {
namespace {

// Gold for this many cars must be in hand before a quick merge is worth a video. At 100 gold a
// car, 4000 passes and 3999 fails, because 3999 / 40 rounds down to 99.
constexpr int kCarsOfQuickMerge = 40;
// What must remain after a super rare box is paid for: a box at 100 diamonds waits for 350.
constexpr int kDiamondsKept = 250;
/// A box is bought for gold while it costs no more than this many cars.
constexpr int kCarsPerBox = 20;

// With a popup already up, this goes straight to the tab, so that popup has to be the shop.
void OpenShop(Hands& hands, ShopTabMenu tab) {
  if (!TopPopup()) hands.Open("GameUI.onClickShop", PopupType::ShopPopup);
  hands.SelectTab(TopPopup()->Object(), static_cast<int>(tab));
}

// Rows for a video depend on the video's own limit, rows for gold on the wallet and on the price
// of a car, and rows in other currencies are refused. At 50 gold a car, a box may cost up to 1000.
bool IsWanted(const ShopTable::RowPtr& row) {
  if (!ShopStorageManager::Instance().Valid(row)) return false;
  if (row->priceType == PriceType::AD) return AdvertisementStorageManager::Instance().ValidAD(row->AdId);
  return row->priceType == PriceType::Gold && row->Price <= Wealth::Instance().Gold() &&
         row->Price <= std::int64_t{kCarsPerBox} * RecordManager::Instance().CarPurchasePrice();
}

}  // namespace

bool ClaimQuest(Hands& hands) {
  if (!QuestManager::Instance().isComplete()) return false;
  hands.Tap("QuestUI.onClick");
  return true;
}

bool ClaimAchievements(Hands& hands) {
  if (!AchievementManager::Instance().IsRewardAchievement()) return false;
  hands.Open("GameUI.onClickAchievement", PopupType::AchievementPopup);
  hands.Tap("AchievementPopup.onClickOnAllReward");
  return true;
}

bool ClaimCollection(Hands& hands) {
  const RecordManager& records = RecordManager::Instance();
  if (!records.ValidRewardCollectCar()) return false;
  // A stage without a page is not due. The page is looked up on every call, so a check after a tap
  // reads the state that the tap left.
  const auto isDue = [&records](int id) {
    const auto page = records.GetCollectCar(id);
    return page && !page->IsGainReward;
  };
  hands.OpenFromMenu("GameUI.onClickCarGuide", PopupType::CarGuidePopup);
  const auto chains = CarTable::GetRareCarFlow();
  for (const GarageType type : {GarageType::Normal, GarageType::Rare}) {
    for (int cell = 0; const auto& row : CarTable::GetDataWithGarageType(type, true)) {
      // The number is the row's place on its tab, so it has to rise for skipped rows too. Counting
      // after the continue below would tap the wrong cell.
      const std::string selector = fmt::format("CarGuideInventoryCell#{}.onClick", cell++);
      const std::vector<int> stages = type == GarageType::Rare ? chains.at(row->id) : std::vector{row->id};
      if (std::ranges::none_of(stages, isDue)) continue;
      hands.SelectTab(TopPopup()->Object(), static_cast<int>(type));
      hands.Tap(selector);
      // Walks the stages from left to right, one arrow tap per step, and stops paging once nothing
      // in the chain is due. With only the second of three due, it pages once, claims, and stays
      // there.
      for (const int id : stages) {
        if (isDue(id)) hands.Tap("CarGuideLayer.onClickReward");
        if (std::ranges::any_of(stages, isDue)) hands.Tap("SliderScrollView.m_rightArrowButton");
      }
    }
  }
  return true;
}

bool WatchSponsor(Hands& hands) {
  if (!TQUser::Instance().ValidSponsor()) return false;
  hands.Open("GameUI.onClickSponsor", PopupType::SponsorPopup);
  hands.Watch("SponsorPopup.onClickAd");
  return true;
}

bool WatchDrone(Hands& hands) {
  const auto drones = VisibleComponents(DecorationObject::StaticType());
  // A drone can be on the screen and still not be tappable, so both are checked before anything is
  // opened.
  if (drones.empty() || !hands.game.CanTap(Select("DecorationObject.onClick"))) return false;
  hands.Open("DecorationObject.onClick", PopupType::DronePopup);
  hands.Watch("DronePopup.onClickAd");
  return true;
}

bool WatchSpeedUp(Hands& hands) {
  const TQUser& user = TQUser::Instance();
  // A running speed-up is left alone unless the quest counts speed-ups and another one can still
  // be added.
  if (user.isSpeedUp() && !(QuestAsksFor(QuestType::SpeedUpPurchase) && user.validSpeedUp())) return false;
  hands.Open("GameUI.onClickSpeedUP", PopupType::SpeedUpPopup);
  hands.Watch("SpeedUpPopup.onClickAD");
  return true;
}

bool WatchQuickMerge(Hands& hands) {
  if (TQUser::Instance().Level() < ConfigTable::Get().QuickMergeButtonOpenLevel || TQUser::Instance().isQuickMerge() ||
      !AdvertisementStorageManager::Instance().ValidAD(Config::AD_STORAGE_QUICK_MERGE_ID) ||
      Wealth::Instance().Gold() / kCarsOfQuickMerge < RecordManager::Instance().CarPurchasePrice()) {
    return false;
  }
  hands.Open("GameUI.onClickQuickMerge", PopupType::QuickMergePopup);
  hands.Watch("QuickMergePopup.onClickAD");
  return true;
}

bool VisitShop(Hands& hands) {
  const auto rows = ShopTable::GetData(ShopMenuType::Other);
  if (std::ranges::none_of(rows, IsWanted)) return false;
  OpenShop(hands, ShopTabMenu::Other);
  for (const auto& row : rows) {
    // Buying changes the gold and the limits that IsWanted reads, so the row is judged again after
    // each purchase. The popups above the shop must go first, or the next cell could not be found
    // and tapped.
    while (IsWanted(row)) {
      const auto isRow = [&](const Component& cell) { return static_cast<const OtherShopCell&>(cell).Row() == row; };
      hands.Tap(hands.FindButtonOfRow("OtherShopCell", isRow, "onClick", fmt::format("shop row {}", row->id)));
      if (row->priceType == PriceType::AD) hands.SitThroughVideo();
      hands.DismissPopupsUntil(PopupType::ShopPopup);
    }
  }
  return true;
}

// Makes one draw at most. Badges are tried before gems, so gems go only when the badges fall
// short, and neither is spent without room for the car.
bool DrawSpecialCar(Hands& hands) {
  constexpr int kTeam = Config::CONST_NIGHTMARE_TEAM_ID;
  const Wealth& wallet = Wealth::Instance();
  if (!HasRoom(kTeam)) return false;
  if (wallet.GetTeamBadge(kTeam) >= ShopTable::GetData(Config::CONST_NIGHTMARE_SHOP_GACHA_ID)->Price) {
    OpenShop(hands, ShopTabMenu::Event);
    hands.Tap("EventShopLayer.onClickNightmareGacha");
    return true;
  }
  if (wallet.Gem() >= ShopTable::GetData(Config::CONST_RANDOM_GEM_NIGHTMARE_GACHA_SHOP_ID)->Price) {
    OpenShop(hands, ShopTabMenu::Gem);
    hands.Tap("FixedShopCell.onClick");
    return true;
  }
  return false;
}

bool BuySuperRareBox(Hands& hands) {
  const int price = ShopTable::GetData(Config::CONST_SUPER_RARE_BOX_SHOP_ID)->Price;
  // An empty storage is required as well as room on the page, so boxes do not pile up behind one
  // another.
  if (Wealth::Instance().Diamond() < kDiamondsKept + price || !HasRoom(kNormalPage) ||
      StorageManager::Instance().GetStorageCount() > 0) {
    return false;
  }
  hands.Tap("GameUI.onClickBuyRareBox");
  return true;
}

}  // namespace torqlet::pacing
