#pragma once

#include <vector>

#include "screens/shop/ShopLayer.h"

namespace torqlet {

class CashShopCell;

/// The page of the diamond packs: one of the template's cells for each row.
class CashShopLayer : public ShopLayer {
  TQ_COMPONENT(CashShopLayer, ShopLayer);

 protected:
  void HandleStart() override;

 private:
  std::vector<Ref<CashShopCell>> m_cells;
};

}  // namespace torqlet
