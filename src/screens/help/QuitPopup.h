#pragma once

#include "ui/popup/PopupUI.h"

namespace torqlet {

class Label;

/// Asks before the game quits, which is the opener's OK action. Where a cross-promotion link is configured, a further
/// button opens it and leaves the game running.
class QuitPopup : public PopupUI {
  TQ_COMPONENT(QuitPopup, PopupUI);

 protected:
  void HandleCreated() override;

 private:
  void onClickInstall();

  Ref<Label> m_descLabel;
  Ref<SceneObject> m_linkButton;
};

}  // namespace torqlet
