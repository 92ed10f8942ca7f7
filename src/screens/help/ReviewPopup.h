#pragma once

#include "ui/popup/PopupUI.h"

namespace torqlet {

/// Asks for a review. Its button opens the game's store page, and is hidden where none is configured.
class ReviewPopup : public PopupUI {
  TQ_COMPONENT(ReviewPopup, PopupUI);

 protected:
  void HandleCreated() override;

 private:
  void onClick();

  Ref<SceneObject> m_linkButton;
};

}  // namespace torqlet
