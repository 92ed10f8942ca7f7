#pragma once

#include "data/tables/ShopTable.h"
#include "engine/scene/Component.h"

namespace torqlet {

class znUIButton;

/// A draw paid in gems. Its template names the row and draws everything but the price.
class FixedShopCell : public Component {
  TQ_COMPONENT(FixedShopCell, Component);

 public:
  int ShopID = 0;

  void onClick();

 protected:
  void HandleStart() override;

 private:
  Ref<znUIButton> m_button;
  ShopTable::RowPtr m_shopData;
};

}  // namespace torqlet
