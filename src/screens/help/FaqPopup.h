#pragma once

#include "ui/popup/PopupUI.h"

namespace torqlet {

class ScrollViewGrid;

/// Lists every topic of the "Faq" table.
class FaqPopup : public PopupUI {
  TQ_COMPONENT(FaqPopup, PopupUI);

 protected:
  void HandleStart() override;

 private:
  Ref<ScrollViewGrid> m_grid;
};

}  // namespace torqlet
