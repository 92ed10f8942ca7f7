#pragma once

#include "modes/relay/TicketUI.h"

namespace torqlet {

/// The PvP tickets held, and the time to the next one.
class PvpTicketUI : public TicketUI {
  TQ_COMPONENT(PvpTicketUI, TicketUI);

 protected:
  Supply Tickets() const override;
  Signal<>& Changed() const override;
  void Refill() const override;
  int HelpID() const override { return kTicketHelpId; }

 private:
  static constexpr int kTicketHelpId = 26;
};

}  // namespace torqlet
