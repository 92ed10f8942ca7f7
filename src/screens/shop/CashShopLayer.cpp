/*
 * Fills the template's fixed cells with the diamond rows in table order, hides the cells left over
 * and then has the page aligned.
 */
#include "screens/shop/CashShopLayer.h"

#include "engine/scene/Bind.h"
#include "screens/shop/CashShopCell.h"

namespace torqlet {

TQ_BIND(CashShopLayer, m_cells);

void CashShopLayer::HandleStart() {
  const auto rows = ShopTable::GetData(ShopMenuType::Diamond);
  for (std::size_t i = 0; i < m_cells.size(); ++i) {
    m_cells[i]->SetActive(i < rows.size());
    if (i < rows.size()) m_cells[i]->Show(rows[i]);
  }
  ScrollAlignSoon();
}

}  // namespace torqlet
