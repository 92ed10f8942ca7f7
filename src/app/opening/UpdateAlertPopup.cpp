#include "app/opening/UpdateAlertPopup.h"

#include "engine/core/Settings.h"
#include "engine/platform/Device.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "framework/lang/LangPack.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {

TQ_BIND(UpdateAlertPopup, m_descLabel, m_updateButton, onClick);

void UpdateAlertPopup::SetPopupInfo(const PopupInfo& info) {
  if (const auto data = info.Data<UpdateAlertPopupData>()) {
    m_descLabel->SetText(LangPack::Format("UpdateAlertPopup_desc_1", data->version));
  }
  m_updateButton->SetActive(!Settings::Instance().updateUrl.empty());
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
