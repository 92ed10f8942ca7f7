/*
 * Plays ticket countdowns through the running game while the device clock jumps back a day, once
 * across a restart and once with the countdown on screen. In both cases the wait must be one
 * normal interval counted from the new time, not an interval plus the lost day. Tickets are first
 * filled to their maximum so that using one starts a fresh countdown.
 */
#include <functional>
#include <string>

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
  // The countdown shows the whole interval; with 4 hours, for example, it would read 04:00:00.
  EXPECT_EQ(game->Text("PvpTicketUI.m_timerUI"), Format("{0:D2}:00:00", hours));
  // One second past the interval, so the ticket is due for certain.
  game->Wait(hours * 3600 + 1);
  EXPECT_EQ(game->Text("PvpTicketUI.m_valueLabel"), "6/6");
}

// Shown when the ticket was used, so the countdown's end was reckoned before the clock went back.
TEST_F(ClockSetBack, ATicketCountdownThatShowsAsTheClockIsSetBackCountsDownFromItsLength) {
  game->SkipToGarage();
  Wealth& wallet = Wealth::Instance();
  struct Lobby {
    PopupType popup;
    std::string timer;
    float hours;
    // Kept as a function so that the ticket is used in its own turn of the loop, just before its
    // popup opens; the clock has already moved by the second turn.
    std::function<void()> useOne;
  };
  const Lobby lobbies[] = {
      {PopupType::PvpEnterPopup, "PvpTicketUI.m_timerUI", ConfigTable::Get().PvpTicketIntervalHour,
       [&] {
         wallet.AddPvpTicket(static_cast<int>(Config::CONST_MAX_PVP_TICKET - wallet.PvpTicket()));
         wallet.UsePvpTicket(1);
       }},
      {PopupType::TimeAttackEnterPopup, "TimeAttackTicketUI.m_timerUI", ConfigTable::Get().TimeAttackTicketIntervalHour,
       [&] {
         wallet.AddTimeAttackTicket(static_cast<int>(Config::CONST_MAX_TIME_ATTACK_TICKET - wallet.TimeAttackTicket()));
         wallet.UseTimeAttackTicket(1);
       }},
  };
  for (const Lobby& lobby : lobbies) {
    SCOPED_TRACE(lobby.timer);
    lobby.useOne();
    const Ref<PopupUI> popup = PopupUI::ShowPopup(lobby.popup);
    game->WaitForPopup(lobby.popup);
    game->DeviceClock().AdvanceSeconds(-TimeSpan::FromDays(1).TotalSeconds());
    game->Wait(2);
    // With 4 hours the text must start with 03:59:5. A countdown still tied to the old end time
    // would show about a day more.
    const auto hours = static_cast<int>(lobby.hours);
    // Less a second or two of the wait, as the pin comes in the next step.
    EXPECT_THAT(game->Text(lobby.timer), testing::StartsWith(Format("{0:D2}:59:5", hours - 1)));
    // Close this popup before the next turn opens its own.
    popup->HideUI();
    game->Wait(1);
  }
}

}  // namespace
}  // namespace torqlet
