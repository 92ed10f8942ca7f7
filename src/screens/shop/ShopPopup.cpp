/*
 * Opens the shop on the requested tab and keeps the tab bar and the visible page in step. A tap,
 * the opener's data and a later ShopTabRequested signal all end in ShowPage.
 */
#include "screens/shop/ShopPopup.h"

#include "engine/animation/Skeleton.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Panel.h"
#include "framework/util/Display.h"
#include "player/util/Popups.h"
#include "screens/shop/ShopLayer.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/buttons/znToggleButtonsB.h"

namespace torqlet {
namespace {

// Above the popup's lowest sorting order.
constexpr int kPageDepth = 3;
constexpr int kDecorationDepth = 4;
constexpr int kListDepth = 5;

}  // namespace

TQ_BIND(ShopPopup, m_layers, m_menu, m_decoSkeletons, m_scrollviews, onChangeMenu);

void ShopPopup::SetPopupInfo(const PopupInfo& info) {
  PlayEffect("caster_happy");
  for (const auto& skeleton : m_decoSkeletons) Util::SetSkeletonDepth(skeleton, LowDepth + kDecorationDepth);
  for (const auto& list : m_scrollviews) Util::SetPanelDepth(list, LowDepth + kListDepth);
  // With a LowDepth of 100 the pages get 103, the decorations 104 and the lists 105.
  for (const auto& page : m_layers) page->Init(LowDepth + kPageDepth);

  // Opened without data, the shop starts on the Package tab.
  const auto data = info.Data<ShopPopupData>();
  SetTabMenu(data ? data->TabMenu : ShopTabMenu::Package);
  TQUtil::ShopTabRequested().Connect(*this, [this](ShopTabMenu tab) { SetTabMenu(tab); });
  Base::SetPopupInfo(info);
}

void ShopPopup::SetTabMenu(ShopTabMenu tab) {
  m_menu->SetSelectIndex(static_cast<int>(tab));
  ShowPage(static_cast<int>(tab));
}

void ShopPopup::onChangeMenu(int index) {
  PlayClick();
  ShowPage(index);
}

void ShopPopup::ShowPage(int index) {
  // The tab's number is the page's index, so m_layers must keep the order of ShopTabMenu. An index
  // without a page hides them all.
  for (int i = 0; i < std::ssize(m_layers); ++i) m_layers[i]->SetVisible(i == index);
}

}  // namespace torqlet
