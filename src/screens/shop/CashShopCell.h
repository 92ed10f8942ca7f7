#pragma once

#include "screens/shop/ShopCell.h"

namespace torqlet {

class AlignTools;

/// A pack of diamonds, sold by the store as often as the player likes.
class CashShopCell : public ShopCell {
  TQ_COMPONENT(CashShopCell, ShopCell);

 public:
  void Show(ShopTable::RowPtr row) override;
  void onClick() override;

 private:
  Ref<SceneObject> m_tagObject;
  Ref<Label> m_tagLabel;
  Ref<AlignTools> TagAlignTools;
};

}  // namespace torqlet
