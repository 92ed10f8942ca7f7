#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"
#include "framework/KWBehaviour.h"

namespace torqlet {

class Label;
class TimerUI;

/// The tickets held for a race mode and, below the cap, the time to the next free one, which it collects when due. It
/// follows the wallet from its start until it is first disabled. A subclass says which tickets; the part
/// `<ticket-counter component="..." icon="..."/>` gives the look.
class TicketUI : public KWBehaviour {
  TQ_COMPONENT(TicketUI, KWBehaviour);

 protected:
  struct Supply {
    std::int64_t held;
    int cap;
    DateTime lastRefill;
    float intervalHours;
  };

  virtual Supply Tickets() const = 0;
  virtual Signal<>& Changed() const = 0;
  virtual void Refill() const = 0;
  /// The row of the "Faq" table that the information button opens.
  virtual int HelpID() const = 0;

  void Redraw();
  void HandleStart() override;
  void HandleDisabled() override { m_isListening = false; }
  /// Collects a ticket that is due, and pins a refill that a clock set back has moved into the future.
  void Step(float seconds) override;

 private:
  void onClickInfo();

  Ref<Label> m_valueLabel;
  Ref<TimerUI> m_timerUI;
  /// Stands at `m_timerPosition` while the countdown shows, and else at `m_normalPosition`.
  bool isChangePosition = false;
  Vec2 m_normalPosition{0, 0}, m_timerPosition{0, 0};
  bool m_isListening = false;
};

}  // namespace torqlet
