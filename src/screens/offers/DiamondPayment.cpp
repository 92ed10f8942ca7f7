/*
 * Charges diamonds and reports whether they were paid. On false the shortage prompt is already up,
 * so callers just return.
 */
#include "screens/offers/DiamondPayment.h"

#include "data/records/Wealth.h"
#include "game/widgets/ScreenArguments.h"
#include "ui/popup/PopupUI.h"

namespace torqlet {

bool PayDiamonds(PopupUI& offer, int price) {
  if (Wealth::Instance().UseDiamond(price)) return true;
  ShowShortage(WealthType::Dia, offer.Guard([&offer] { offer.Refresh(); }));
  return false;
}

}  // namespace torqlet
