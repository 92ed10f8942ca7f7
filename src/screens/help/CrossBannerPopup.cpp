/*
 * Hides the link button at creation if the configured address is empty.
 */
#include "screens/help/CrossBannerPopup.h"

#include "engine/scene/Bind.h"
#include "framework/Config.h"

namespace torqlet {

TQ_BIND(CrossBannerPopup, m_linkButton);

void CrossBannerPopup::HandleCreated() {
  m_linkButton->SetActive(!Config::CROSS_URL().empty());
}

}  // namespace torqlet
