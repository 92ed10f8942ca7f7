/*
 * Creates one cell for each row of this page, fills them in table order, then repositions the grid
 * and has the page aligned.
 */
#include "screens/shop/OtherShopLayer.h"

#include "engine/scene/Bind.h"
#include "screens/shop/OtherShopCell.h"
#include "ui/widgets/lists/ScrollViewGrid.h"

namespace torqlet {

TQ_BIND(OtherShopLayer, m_gird);

void OtherShopLayer::HandleStart() {
  const auto rows = ShopTable::GetData(ShopMenuType::Other);
  const auto cells = m_gird->Create<OtherShopCell>(static_cast<int>(rows.size()));
  for (std::size_t i = 0; i < cells.size(); ++i) cells[i]->Show(rows[i]);
  m_gird->reposition();
  ScrollAlignSoon();
}

}  // namespace torqlet
