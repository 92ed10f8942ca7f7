/*
 * Decides when PvP is closed and when its week ends. The two answers use different clocks:
 * ValidPvpTime asks the server before it looks at the hour, while GetNextSundayDateTimeUTC works
 * from the device's time.
 */
#include "modes/pvp/PvpWeek.h"

#include "framework/Timef.h"
#include "framework/lang/LangPack.h"
#include "net/TQWWW.h"
#include "ui/dialogs/WarningPopup.h"

namespace torqlet {
namespace {

/// The week is that of the time zone in which it ends at midnight.
constexpr TimeSpan kWeekUtcOffset{9 * TimeSpan::kHour};
// Counted from Sunday as day 0 to the Monday after next midnight week. On a Wednesday, day 3, it
// leaves 5 days, to Monday 00:00 at UTC+9, which is Sunday 15:00 UTC.
constexpr int kDaysFromSundayToReset = 8;

}  // namespace

bool TQUtil::IsPvpClosedAt(DateTime utc) {
  return utc.DayOfWeek() == DayOfWeek::Sunday && utc.TimeOfDay() > PVP_RANKING_SERVER_CHECK_MIN_TIME &&
         utc.TimeOfDay() < PVP_RANKING_SERVER_CHECK_MAX_TIME;
}

void TQUtil::ValidPvpTime(bool isAlert, std::function<void(bool)> callback) {
  TQWWW::instance().GetServerTime([isAlert, callback = std::move(callback)](bool ok) {
    // Checked even if the request failed, so the popup can appear then too.
    const bool isClosed = IsPvpClosedAt(Timef::time());
    if (isClosed && isAlert) {
      PopupUI::ShowPopup(
          PopupType::WarningPopup,
          std::make_shared<WarningPopupData>(LangPack::Get("PvpServerCheckDescWarningAlert"), LangPack::Get("OK")));
    }
    callback(ok && !isClosed);
  });
}

DateTime TQUtil::GetNextSundayDateTimeUTC() {
  const DateTime today = (DateTime::UtcNow() + kWeekUtcOffset).Date();
  return today.AddDays(kDaysFromSundayToReset - static_cast<int>(today.DayOfWeek())) - kWeekUtcOffset;
}

}  // namespace torqlet
