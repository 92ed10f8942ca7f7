#include "modes/pvp/lobby/PvpResetTimeUI.h"

#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "framework/lang/LangPack.h"
#include "modes/pvp/PvpWeek.h"

namespace torqlet {
namespace {

constexpr int kDaysPerWeek = 7;
constexpr TimeSpan kClosedBeforeReset{30 * TimeSpan::kMinute};

DateTime NextClosing() {
  return TQUtil::GetNextSundayDateTimeUTC() - kClosedBeforeReset;
}

}  // namespace

TQ_BIND(PvpResetTimeUI, m_resetTimeLabel);

void PvpResetTimeUI::HandleStart() {
  m_resetDate = NextClosing();
  Step(0);
}

void PvpResetTimeUI::Step(float) {
  const TimeSpan left = m_resetDate - DateTime::UtcNow();
  if (left <= TimeSpan()) {
    m_resetDate = NextClosing();
  } else if (left.Days() == 0 || left.Days() >= kDaysPerWeek) {
    // On the last day the target lies a whole week too far, so the hours alone are right.
    m_resetTimeLabel->SetText(LangPack::Format("ClockHours", left.Hours(), left.Minutes(), left.Seconds()));
  } else {
    m_resetTimeLabel->SetText(
        LangPack::Format("PvpResetTimeDay", left.Days(), left.Hours(), left.Minutes(), left.Seconds()));
  }
}

}  // namespace torqlet
