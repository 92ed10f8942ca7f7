/*
 * Opens the configured store page from a button and then closes the popup. An empty store URL
 * hides the button on creation.
 */
#include "screens/help/ReviewPopup.h"

#include "engine/core/Settings.h"
#include "engine/platform/Device.h"
#include "engine/scene/Bind.h"

namespace torqlet {

TQ_BIND(ReviewPopup, m_linkButton, onClick);

void ReviewPopup::HandleCreated() {
  m_linkButton->SetActive(!Settings::Instance().storeUrl.empty());
}

void ReviewPopup::onClick() {
  Device::Instance().OpenURL(Settings::Instance().storeUrl);
  HideUI();
}

}  // namespace torqlet
