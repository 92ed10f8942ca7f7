#pragma once

#include "ui/popup/PopupUI.h"

namespace torqlet {

/// Recommends other games. The opener's OK action opens the link; without a configured one there is no button for it.
class CrossBannerPopup : public PopupUI {
  TQ_COMPONENT(CrossBannerPopup, PopupUI);

 protected:
  void HandleCreated() override;

 private:
  Ref<SceneObject> m_linkButton;
};

}  // namespace torqlet
