#pragma once

#include "ui/popup/PopupUI.h"

namespace torqlet {

class Label;

/// Says what the player is short of and offers the way to the shop, which the opener's OK action takes.
class ShopInducePopup : public PopupUI {
  TQ_COMPONENT(ShopInducePopup, PopupUI);

 protected:
  void SetPopupInfo(const PopupInfo& info) override;

 private:
  Ref<Label> m_descLabel;
};

}  // namespace torqlet
