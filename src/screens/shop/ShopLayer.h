#pragma once

#include "framework/KWBehaviour.h"

namespace torqlet {

class ScrollView;

/// A page of the shop. It fills itself when it is first shown, and keeps its cells from then on.
class ShopLayer : public KWBehaviour {
  TQ_COMPONENT(ShopLayer, KWBehaviour);

 public:
  virtual void Init(int depth) { m_depth = depth; }
  void SetVisible(bool visible) { SetActive(visible); }
  /// Pulls the list, if the page has one, back within its ends.
  void scrollAlign();

 protected:
  /// The same a moment later, when new cells have settled.
  void ScrollAlignSoon();

  int m_depth = 0;

 private:
  Ref<ScrollView> m_scrollView;
};

/// The page of the draws paid in gems. Its template places the FixedShopCells.
class GemShopLayer : public ShopLayer {
  TQ_COMPONENT(GemShopLayer, ShopLayer);
};

}  // namespace torqlet
