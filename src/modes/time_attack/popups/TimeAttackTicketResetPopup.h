#pragma once

#include "ui/popup/PopupUI.h"

namespace torqlet {

class Label;
class znUIButton;

/// Sells a reset of today's league for diamonds, a few times a day. The OK action runs only once it is paid and done.
class TimeAttackTicketResetPopup : public PopupUI {
  TQ_COMPONENT(TimeAttackTicketResetPopup, PopupUI);

 public:
  void Refresh() override;

 protected:
  void HandleStart() override { Refresh(); }

 private:
  void onClick();
  void OfferDiamonds();

  Ref<Label> m_descLabel;
  Ref<znUIButton> m_button;
};

}  // namespace torqlet
