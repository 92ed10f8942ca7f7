#pragma once

#include <vector>

#include "player/wiring/PopupArguments.h"
#include "ui/popup/PopupUI.h"

namespace torqlet {

class Panel;
class ShopLayer;
class Skeleton;
class znToggleButtonsB;

/// The shop: a tab bar and the five pages, of which one shows. It is opened through TQUtil::ShowShopPopup only.
class ShopPopup : public PopupUI {
  TQ_COMPONENT(ShopPopup, PopupUI);

 public:
  /// Without the sound of a tap on the bar.
  void SetTabMenu(ShopTabMenu tab);

 protected:
  void SetPopupInfo(const PopupInfo& info) override;

 private:
  void onChangeMenu(int index);
  void ShowPage(int index);

  /// In the order of ShopTabMenu, as the tabs are.
  std::vector<Ref<ShopLayer>> m_layers;
  Ref<znToggleButtonsB> m_menu;
  std::vector<Ref<Skeleton>> m_decoSkeletons;
  std::vector<Ref<Panel>> m_scrollviews;
};

}  // namespace torqlet
