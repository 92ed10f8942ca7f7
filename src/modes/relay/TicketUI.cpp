/*
 * Shows the ticket supply and counts down to the next refill. Redraw reads the supply afresh and
 * runs at the start, on a change signal and when the countdown ends. Between those, each step asks
 * for a refill for as long as the widget listens.
 */
#include "modes/relay/TicketUI.h"

#include "engine/core/Format.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "framework/lang/Amount.h"
#include "game/widgets/ScreenArguments.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/text/TimerUI.h"

namespace torqlet {

TQ_BIND(TicketUI, m_valueLabel, m_timerUI, isChangePosition, m_normalPosition, m_timerPosition, onClickInfo);

void TicketUI::HandleStart() {
  m_isListening = true;
  Changed().Connect(*this, [this] {
    if (m_isListening) Redraw();
  });
  m_timerUI->setTextType(TimerUI::TextType::HHMMSS);
  m_timerUI->setFinishedCallback([this] {
    // Refill goes first, so that the redraw already shows a ticket collected by it.
    Refill();
    Redraw();
  });
  Redraw();
}

void TicketUI::Step(float) {
  if (m_isListening) Refill();
}

void TicketUI::Redraw() {
  const Supply tickets = Tickets();
  const bool isRefilling = tickets.held < tickets.cap;
  m_valueLabel->SetText(OutOf(tickets.held, tickets.cap));
  m_timerUI->stopTimer();
  m_timerUI->SetActive(isRefilling);
  if (isRefilling) {
    // Reads the supply again on each call, so a new refill time moves the countdown: 10:00 with an
    // interval of 0.5 hours is due at 10:30.
    m_timerUI->Follow([this] {
      const Supply now = Tickets();
      return now.lastRefill + TimeSpan::FromHours(now.intervalHours);
    });
  }
  if (isChangePosition) Object().position = isRefilling ? m_timerPosition : m_normalPosition;
}

void TicketUI::onClickInfo() {
  PlayClick();
  ShowFaqDetail(HelpID());
}

}  // namespace torqlet
