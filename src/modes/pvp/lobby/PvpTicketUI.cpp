/*
 * Feeds the shared ticket display with the PvP figures from Wealth and the tables. TicketUI does
 * the rest through these overrides.
 */
#include "modes/pvp/lobby/PvpTicketUI.h"

#include "data/records/Wealth.h"
#include "data/tables/ConfigTable.h"
#include "engine/scene/Bind.h"
#include "framework/Config.h"

namespace torqlet {

TQ_BIND(PvpTicketUI);

TicketUI::Supply PvpTicketUI::Tickets() const {
  const Wealth& wallet = Wealth::Instance();
  // In order: tickets held, the most there can be, the time of last use and the hours per ticket.
  return {wallet.PvpTicket(), Config::CONST_MAX_PVP_TICKET, wallet.LastUsePvpTicketTime(),
          ConfigTable::Get().PvpTicketIntervalHour};
}

Signal<>& PvpTicketUI::Changed() const {
  return Wealth::Instance().ChangePvpTicket;
}

void PvpTicketUI::Refill() const {
  Wealth::Instance().RefreshPvpTicket();
}

}  // namespace torqlet
