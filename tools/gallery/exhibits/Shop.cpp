/*
 * Registers pictures of the shop's tabs, its offers and the results of purchases. Purchases and
 * watched adverts are recorded before the shop opens, so that its cells already reflect them.
 * Results skip the store: the rewards are handed out directly and the popup shows what was
 * received.
 */
#include "data/tables/ShopTable.h"
#include "framework/Config.h"
#include "game/widgets/ScreenArguments.h"
#include "player/garage/CarManager.h"
#include "player/limits/AdvertisementStorageManager.h"
#include "player/limits/ShopStorageManager.h"
#include "player/util/Popups.h"
#include "player/util/Rewards.h"
#include "screens/shop/GachaResultPopup.h"
#include "screens/shop/PurchasePopup.h"
#include "screens/shop/Purchases.h"
#include "tools/gallery/Exhibit.h"

namespace torqlet {
namespace {

// Shop rows used by several exhibits. Their reward pools also fix the size of the result: the
// first fills two rows and the second three.
constexpr int kRookiePack = 12, kTeamPack = 13;

// The shop opens through the game's own helper, which takes the tab, so the driver only waits for
// it.
void OpenShop(GameDriver& game, ShopTabMenu tab) {
  TQUtil::ShowShopPopup(tab);
  game.WaitForPopup(PopupType::ShopPopup);
}

// The pool is really paid into the player's state, and the returned rewards are what the popup
// lists. A shop row with another pool would change the number of rows that the exhibit's name
// promises.
void ShowResultOf(GameDriver& game, int shopID) {
  game.SkipToMidGame();
  const auto row = ShopTable::GetData(shopID);
  ShowPurchaseResult(row->name(), TQUtil::ReceiveRewardPool(row->RewardPoolData()));
  game.Wait(0.6);
}

}  // namespace

TQ_EXHIBIT(ShopPackages) {
  game.SkipToMidGame();
  ShopStorageManager::Instance().Purchase(ShopTable::GetData(kRookiePack));
  OpenShop(game, ShopTabMenu::Package);
}

TQ_EXHIBIT(ShopDiamonds) {
  game.SkipToMidGame();
  OpenShop(game, ShopTabMenu::Cash);
}

TQ_EXHIBIT(ShopSupplies) {
  game.SkipToMidGame();
  const auto video = ShopTable::GetData(Config::CONST_TEAM_BADGE_AD);
  // Uses the row's own advert and interval, so the cell shows the wait a player would meet after
  // watching.
  AdvertisementStorageManager::Instance().WatchAd(video->AdId, video->AdIntervalSec);
  OpenShop(game, ShopTabMenu::Other);
}

TQ_EXHIBIT(ShopEvent) {
  game.SkipToMidGame();
  OpenShop(game, ShopTabMenu::Event);
}

TQ_EXHIBIT(ShopGems) {
  game.SkipToMidGame();
  OpenShop(game, ShopTabMenu::Gem);
}

TQ_EXHIBIT(ShopShortage) {
  game.SkipToGarage();
  ShowShortage(WealthType::TeamBadge);
  game.WaitForPopup(PopupType::ShopInducePopup);
}

TQ_EXHIBIT(ShopOffer) {
  game.SkipToGarage();
  game.Open(PopupType::PackagePopup, std::make_shared<PackagePopupData>(ShopTable::GetData(kTeamPack)));
}

TQ_EXHIBIT(ShopBadgeBoxes) {
  game.SkipToMidGame();
  game.Open(PopupType::PurchasePopup,
            std::make_shared<PurchasePopupData>(ShopTable::GetData(Config::CONST_TEAM_BADGE_CASH)));
}

TQ_EXHIBIT(ShopResultOneRow) {
  ShowResultOf(game, Config::CONST_TEAM_BADGE_CASH);
}

TQ_EXHIBIT(ShopResultTwoRows) {
  ShowResultOf(game, kRookiePack);
}

TQ_EXHIBIT(ShopResultThreeRows) {
  ShowResultOf(game, kTeamPack);
}

TQ_EXHIBIT(ShopDrawResult) {
  game.SkipToMidGame();
  game.Open(PopupType::GachaResultPopup,
            std::make_shared<GachaResultPopupData>(CarManager::Instance().Cars().back(), true));
  game.Wait(1.3);
}

TQ_EXHIBIT(ShopGrades) {
  game.SkipToGarage();
  game.Open(PopupType::StatGradeInfoPopup);
}

}  // namespace torqlet
