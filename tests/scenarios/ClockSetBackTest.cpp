#include "data/records/Wealth.h"
#include "data/tables/ConfigTable.h"
#include "engine/core/Format.h"
#include "framework/Config.h"
#include "tests/scenarios/Scenario.h"
#include "ui/popup/PopupUI.h"

namespace torqlet {
namespace {

using ClockSetBack = Scenario;

TEST_F(ClockSetBack, APvpTicketUsedBeforeARestartADayEarlierComesBackOnTime) {
  game->SkipToGarage();
  Wealth& wallet = Wealth::Instance();
  wallet.AddPvpTicket(static_cast<int>(Config::CONST_MAX_PVP_TICKET - wallet.PvpTicket()));
  wallet.UsePvpTicket(1);
  RestartInGarage(-TimeSpan::FromDays(1));

  PopupUI::ShowPopup(PopupType::PvpEnterPopup);
  game->WaitForPopup(PopupType::PvpEnterPopup);
  EXPECT_EQ(game->Text("PvpTicketUI.m_valueLabel"), "5/6");
  const auto hours = static_cast<int>(ConfigTable::Get().PvpTicketIntervalHour);
  EXPECT_EQ(game->Text("PvpTicketUI.m_timerUI"), Format("{0:D2}:00:00", hours));
  game->Wait(hours * 3600 + 1);
  EXPECT_EQ(game->Text("PvpTicketUI.m_valueLabel"), "6/6");
}

}  // namespace
}  // namespace torqlet
