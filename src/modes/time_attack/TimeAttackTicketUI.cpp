/*
 * Supplies the ticket counter of its base class with the time attack's figures, all of them from
 * Wealth and the configuration.
 */
#include "modes/time_attack/TimeAttackTicketUI.h"

#include "data/records/Wealth.h"
#include "data/tables/ConfigTable.h"
#include "engine/scene/Bind.h"
#include "framework/Config.h"
#include "modes/time_attack/Floor.h"

namespace torqlet {

TQ_BIND(TimeAttackTicketUI);

TicketUI::Supply TimeAttackTicketUI::Tickets() const {
  const Wealth& wallet = Wealth::Instance();
  return {wallet.TimeAttackTicket(), Config::CONST_MAX_TIME_ATTACK_TICKET, wallet.LastUseTimeAttackTicketTime(),
          ConfigTable::Get().TimeAttackTicketIntervalHour};
}

// Returned by reference, so that listeners attach to the wallet's own signal.
Signal<>& TimeAttackTicketUI::Changed() const {
  return Wealth::Instance().ChangeTimeAttackTicket;
}

void TimeAttackTicketUI::Refill() const {
  Wealth::Instance().RefreshTimeAttackTicket();
}

int TimeAttackTicketUI::HelpID() const {
  return kTimeAttackHelpID;
}

}  // namespace torqlet
