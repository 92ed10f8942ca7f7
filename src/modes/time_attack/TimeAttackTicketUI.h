#pragma once

#include "modes/relay/TicketUI.h"

namespace torqlet {

/// The counter of the time attack's tickets.
class TimeAttackTicketUI : public TicketUI {
  TQ_COMPONENT(TimeAttackTicketUI, TicketUI);

 public:
  void Instance_ChangeTimeAttackTicket() { Redraw(); }

 protected:
  Supply Tickets() const override;
  Signal<>& Changed() const override;
  void Refill() const override;
  int HelpID() const override;
};

}  // namespace torqlet
