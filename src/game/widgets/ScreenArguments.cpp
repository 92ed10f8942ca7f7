/*
 * Opens the help and shortage popups by packing their arguments into the record that goes with
 * each popup type.
 */
#include "game/widgets/ScreenArguments.h"

#include "data/tables/FaqTable.h"
#include "player/util/Icons.h"
#include "player/util/Popups.h"
#include "ui/popup/PopupUI.h"

namespace torqlet {

void ShowFaqDetail(int faqID) {
  PopupUI::ShowPopup(PopupType::FaqDetailPopup, std::make_shared<FaqDetailPopupData>(FaqTable::GetData(faqID)));
}

void ShowShortage(WealthType lacking, Action onShopClosed) {
  // Only diamonds lead to the Cash tab; any other wealth leads to Other.
  const ShopTabMenu tab = lacking == WealthType::Dia ? ShopTabMenu::Cash : ShopTabMenu::Other;
  // The callback owns `onShopClosed` and passes it on when it opens the shop.
  PopupUI::ShowPopup(PopupType::ShopInducePopup,
                     std::make_shared<ShopInducePopupData>(TQUtil::GetLackWealthText(lacking)),
                     [tab, onShopClosed = std::move(onShopClosed)] { TQUtil::ShowShopPopup(tab, onShopClosed); });
}

}  // namespace torqlet
