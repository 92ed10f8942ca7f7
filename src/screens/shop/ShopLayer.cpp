/*
 * Pulls a shop page's list back within its bounds, at once or after a short delay; a page without
 * a list ignores both.
 */
#include "screens/shop/ShopLayer.h"

#include "engine/scene/Bind.h"
#include "engine/widgets/ScrollView.h"

namespace torqlet {
namespace {

constexpr float kSettleSeconds = 0.1f;

}  // namespace

TQ_BIND(ShopLayer, m_scrollView);
TQ_BIND(GemShopLayer);

void ShopLayer::scrollAlign() {
  if (m_scrollView) m_scrollView->RestrictWithinBounds();
}

void ShopLayer::ScrollAlignSoon() {
  Invoke("scrollAlign", kSettleSeconds, [this] { scrollAlign(); });
}

}  // namespace torqlet
