/*
 * Draws a pack sold through the store and grants it once BillingManager reports it as paid.
 */
#include "screens/shop/CashShopCell.h"

#include "app/store/BillingManager.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "screens/shop/Purchases.h"
#include "ui/widgets/buttons/znUIButton.h"
#include "ui/widgets/layout/AlignTools.h"

namespace torqlet {

TQ_BIND(CashShopCell, m_tagObject, m_tagLabel, TagAlignTools);

void CashShopCell::Show(ShopTable::RowPtr row) {
  Base::Show(std::move(row));
  if (!m_data) return;
  DrawTag(*m_data, *m_tagObject, *m_tagLabel, *TagAlignTools);
  DrawStorePrice(*m_data, *m_button);
}

void CashShopCell::onClick() {
  if (!m_data) return;
  // The callback keeps the row rather than the cell, so the grant does not depend on what the cell
  // shows by then.
  BillingManager::Instance()->BuyItem(m_data, [row = m_data](bool paid) {
    if (paid) GrantWithRewardPopup(*row);
  });
}

}  // namespace torqlet
