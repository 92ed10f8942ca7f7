#pragma once

#include "screens/shop/ShopLayer.h"

namespace torqlet {

class ScrollViewGrid;

/// The page of the packages, each in the template that its row names.
class PackageShopLayer : public ShopLayer {
  TQ_COMPONENT(PackageShopLayer, ShopLayer);

 protected:
  void HandleStart() override;

 private:
  Ref<ScrollViewGrid> m_gird;
};

}  // namespace torqlet
