/*
 * Hands the offered row to the template's cell, whose OnComplete is set first so that a paid
 * purchase hides the popup.
 */
#include "screens/shop/PackagePopup.h"

#include "engine/scene/Bind.h"
#include "player/wiring/PopupArguments.h"
#include "screens/shop/PackageShopCell.h"

namespace torqlet {

TQ_BIND(PackagePopup, m_packageCell);

void PackagePopup::SetPopupInfo(const PopupInfo& info) {
  if (const auto data = info.Data<PackagePopupData>()) {
    m_packageCell->OnComplete = [this] { HideUI(); };
    m_packageCell->Show(data->shopData);
  }
  Base::SetPopupInfo(info);
}

}  // namespace torqlet
