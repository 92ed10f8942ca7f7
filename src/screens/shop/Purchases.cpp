/*
 * Turns rows of the shop's table into what the player reads and receives: limit, tag and price on
 * one side, granted rewards and their popups on the other. The functions keep no state of their
 * own; purchase counts live in ShopStorageManager, and rewards are granted through
 * TQUtil::ReceiveRewardPool. None of them charges the player or checks the limit, and the granting
 * ones do not call CountAgainstLimit, so that is left to the caller.
 */
#include "screens/shop/Purchases.h"

#include "app/store/BillingManager.h"
#include "data/tables/TeamTable.h"
#include "engine/core/Utf8.h"
#include "engine/widgets/Label.h"
#include "framework/Config.h"
#include "framework/lang/LangPack.h"
#include "player/garage/CarManager.h"
#include "player/garage/CharacterManager.h"
#include "player/limits/ShopStorageManager.h"
#include "player/util/Popups.h"
#include "player/util/Rewards.h"
#include "player/wiring/PopupArguments.h"
#include "screens/shop/GachaResultPopup.h"
#include "screens/shop/PurchaseResultPopup.h"
#include "ui/widgets/buttons/znUIButton.h"
#include "ui/widgets/layout/AlignTools.h"

namespace torqlet {

std::string PurchaseLimitText(const ShopTable::RowPtr& row) {
  // No record counts as nothing bought: a limit of 5 gives the text 5 and 0, and after two
  // purchases 5 and 2.
  const auto bought = ShopStorageManager::Instance().Get(row);
  return LangPack::Format(Format("PurchaseLimit_{0}", row->PurchaseLimitType), row->PurchaseLimitValue,
                          bought ? bought->count : 0);
}

void CountAgainstLimit(const ShopTable::RowPtr& row) {
  if (row->PurchaseLimitType != PurchaseLimitType::None) ShopStorageManager::Instance().Purchase(row);
}

void DrawTag(const ShopData& row, SceneObject& ribbon, Label& label, AlignTools& layout) {
  // A tag of one character counts as none, so "-" hides the ribbon although the label still gets a
  // text.
  ribbon.SetActive(Utf8::Length(row.TagText) > 1);
  label.SetText(row.TagText.empty() ? "" : LangPack::Get(row.TagText));
  layout.SetAllign();
}

void DrawStorePrice(const ShopData& row, znUIButton& button) {
  if (const StoreProduct* product = BillingManager::GetProduct(row.InappID())) button.SetValue(product->price);
}

void GrantWithRewardPopup(const ShopData& row) {
  const auto pool = row.RewardPoolData();
  TQUtil::ShowGranted(LangPack::Get("PurchaseCompleteTitle"), LangPack::Get("PurchaseCompleteDesc"),
                      TQUtil::ReceiveRewardPool(pool), false);
}

void ShowPurchaseResult(std::string_view title, std::vector<RewardResult> results) {
  PopupUI::ShowPopup(PopupType::PurchaseResultPopup,
                     std::make_shared<PurchaseResultPopupData>(std::string(title), std::move(results)));
}

void GrantDraw(const ShopData& row, bool isBlue) {
  // Asked first, since the car brings its racer.
  const bool isNewTeam =
      !CharacterManager::Instance().IsTeamCharacers(TeamTable::GetData(Config::CONST_NIGHTMARE_TEAM_ID));
  // The pool is granted once, before the first pass. Rewards other than cars are already the
  // player's and are only left out of the reveal.
  for (const RewardResult& result : TQUtil::ReceiveRewardPool(row.RewardPoolData())) {
    const auto car = CarManager::Instance().GetHighUniqueKeyOneCar(result.ID);
    if (!car || result.RewardType != RewardType::Car) continue;
    const auto reveal =
        PopupUI::ShowPopup(PopupType::GachaResultPopup, std::make_shared<GachaResultPopupData>(car, isBlue));
    if (!reveal) continue;
    // Runs when the reveal closes, after this function has returned, so it holds its own copies of
    // the car and the flag.
    reveal->onDestoryCallback = [car, isNewTeam] {
      PopupUI::ShowPopup(PopupType::CarInfoPopup, std::make_shared<CarInfoPopupData>(car, isNewTeam));
    };
  }
}

}  // namespace torqlet
