#pragma once

#include "ui/popup/PopupUI.h"

namespace torqlet {

class Label;

/// Shows for as long as standby mode lasts, and tells what share of the lap rewards is paid meanwhile.
class StandbyModePopup : public PopupUI {
  TQ_COMPONENT(StandbyModePopup, PopupUI);

 protected:
  void HandleStart() override;

 private:
  Ref<Label> m_goldRateLabel, m_teamBadgeRateLabel;
};

}  // namespace torqlet
