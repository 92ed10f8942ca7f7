#pragma once

#include "ui/popup/PopupUI.h"

namespace torqlet {

class PackageShopCell;

/// Offers one package outside the shop. Buying it closes the offer.
class PackagePopup : public PopupUI {
  TQ_COMPONENT(PackagePopup, PopupUI);

 protected:
  void SetPopupInfo(const PopupInfo& info) override;

 private:
  Ref<PackageShopCell> m_packageCell;
};

}  // namespace torqlet
