#pragma once

#include "screens/shop/ShopLayer.h"

namespace torqlet {

class ScrollViewGrid;

/// The page of the goods that cost gold, diamonds or a video.
class OtherShopLayer : public ShopLayer {
  TQ_COMPONENT(OtherShopLayer, ShopLayer);

 protected:
  void HandleStart() override;

 private:
  Ref<ScrollViewGrid> m_gird;
};

}  // namespace torqlet
