/*
 * Sells a league reset within a daily limit. Refresh draws the count, the price and the button
 * from the current records, and onClick goes through the same limit again before it pays. A
 * payment that fails leads to the shop and changes nothing else; one that works resets the league
 * and then runs the OK action.
 */
#include "modes/time_attack/popups/TimeAttackTicketResetPopup.h"

#include "data/records/Wealth.h"
#include "data/tables/ConfigTable.h"
#include "engine/core/Format.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/lang/Amount.h"
#include "framework/lang/LangPack.h"
#include "game/widgets/ScreenArguments.h"
#include "player/progress/TimeAttackLeagueManager.h"
#include "player/util/Popups.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/buttons/znUIButton.h"

namespace torqlet {
namespace {

// With a limit of 3, counts of 0, 1 and 2 are on sale and 3 is not.
bool IsOnSale() {
  return Wealth::Instance().TicketResetCount() < ConfigTable::Get().TimeAttackTicketResetDayLimit;
}

}  // namespace

TQ_BIND(TimeAttackTicketResetPopup, m_descLabel, m_button, onClick);

void TimeAttackTicketResetPopup::Refresh() {
  const int limit = ConfigTable::Get().TimeAttackTicketResetDayLimit;
  m_descLabel->SetText(
      LangPack::Format("TimeAttackTicketResetPopupDesc_2", limit, Wealth::Instance().TicketResetCount(), limit));
  m_button->SetValue(Amount(ConfigTable::Get().TimeAttackTicketResetPrice));
  m_button->SetEnabled(IsOnSale());
}

void TimeAttackTicketResetPopup::onClick() {
  // Paying while the popup cannot close would leave it open to be paid again.
  if (!AcceptsChoice()) return;
  PlayClick();
  // Asked again, as the button only shows how things stood at the last Refresh.
  if (!IsOnSale()) return;
  if (!Wealth::Instance().ResetTimeAttackTicket()) return OfferDiamonds();

  AnalyticsManager::LogEvent("timeattack_reset");
  AnalyticsManager::Instance().SetIfValid(AnalyticsDateType::DailyCount, "cash_timeattack_reset");
  // The league is reset before OnClickOK, so the OK action already finds it at its new start.
  TimeAttackLeagueManager::Instance().Reset();
  OnClickOK();
}

void TimeAttackTicketResetPopup::OfferDiamonds() {
  // Refresh is passed to the shop as its callback, to redraw this popup afterwards.
  ShowPopup(PopupType::ShopInducePopup, std::make_shared<ShopInducePopupData>(LangPack::Get("ShopInducePopupDescCash")),
            [refresh = Guard([this] { Refresh(); })] { TQUtil::ShowShopPopup(ShopTabMenu::Cash, refresh); });
}

}  // namespace torqlet
