/*
 * Fills the popup with the lowest allowed version and chooses between two layouts. With an update
 * link in the settings it shows the button, and a click opens the link; without one the hint takes
 * the button's place.
 */
#include "app/opening/UpdateAlertPopup.h"

#include "engine/core/Settings.h"
#include "engine/platform/Device.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "framework/lang/LangPack.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {

TQ_BIND(UpdateAlertPopup, m_descLabel, m_updateButton, m_closeHintObject, onClick);

void UpdateAlertPopup::SetPopupInfo(const PopupInfo& info) {
  // Without a link of its own, the popup says where to look.
  const bool hasLink = !Settings::Instance().updateUrl.empty();
  // Without data of this type the label keeps the text it had.
  if (const auto data = info.Data<UpdateAlertPopupData>()) {
    m_descLabel->SetText(
        LangPack::Format(hasLink ? "UpdateAlertPopup_desc_1" : "UpdateAlertPopup_desc_2", data->version));
  }
  m_updateButton->SetActive(hasLink);
  m_closeHintObject->SetActive(!hasLink);
  Base::SetPopupInfo(info);
}

void UpdateAlertPopup::onClick() {
  PlayClick();
  GoStore();
}

void UpdateAlertPopup::GoStore() {
  Device::Instance().OpenURL(Settings::Instance().updateUrl);
}

}  // namespace torqlet
