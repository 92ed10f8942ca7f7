#pragma once

#include "data/tables/ShopTable.h"
#include "screens/shop/ShopLayer.h"

namespace torqlet {

class ScrollViewGrid;
class znUIButton;

/// The page of the Midnight draw, which is paid in badges and costs a tenth the very first time.
class EventShopLayer : public ShopLayer {
  TQ_COMPONENT(EventShopLayer, ShopLayer);

 public:
  void Refresh();
  void onClickNightmareGacha();
  void onClickInfo();
  int getNightmarePrice() const;

 protected:
  void HandleStart() override;

 private:
  Ref<znUIButton> m_nightmareGachaButton;
  Ref<SceneObject> m_saleObject;
  /// For further events; the page does not fill it.
  Ref<ScrollViewGrid> m_gird;
  ShopTable::RowPtr m_nightmareGachaShopData;
};

}  // namespace torqlet
