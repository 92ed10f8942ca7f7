#include "screens/help/QuitPopup.h"

#include "engine/platform/Device.h"
#include "engine/scene/Bind.h"
#include "framework/Config.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {

TQ_BIND(QuitPopup, m_linkButton, onClickInstall);

void QuitPopup::HandleCreated() {
  m_linkButton->SetActive(!Config::CROSS_URL().empty());
}

void QuitPopup::onClickInstall() {
  PlayClick();
  Device::Instance().OpenURL(Config::CROSS_URL());
  HideUI();
}

}  // namespace torqlet
