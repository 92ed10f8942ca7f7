#pragma once

#include <memory>

#include "ui/popup/PopupUI.h"

namespace torqlet {

class Skeleton;
class znUIButton;
struct UnlockGarageSlotPopupData;

/// Sells one more slot of a garage page for diamonds. It only takes the payment; the opener's action adds the slot.
class UnlockGarageSlotPopup : public PopupUI {
  TQ_COMPONENT(UnlockGarageSlotPopup, PopupUI);

 protected:
  void SetPopupInfo(const PopupInfo& info) override;

 private:
  void onClickBuy();

  Ref<Skeleton> m_iconSkeleton;
  Ref<znUIButton> m_buyButton;
  std::shared_ptr<UnlockGarageSlotPopupData> m_popupData;
  int m_price = 0;
};

}  // namespace torqlet
