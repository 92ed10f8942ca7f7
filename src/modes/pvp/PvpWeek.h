#pragma once

#include <functional>

#include "engine/core/DateTime.h"

namespace torqlet {

// The PvP week ends on Sunday at 15:00 UTC, and nobody may race for half an hour on either side of that.

namespace TQUtil {

inline constexpr TimeSpan PVP_RANKING_SERVER_CHECK_MIN_TIME{14 * TimeSpan::kHour + 30 * TimeSpan::kMinute};
inline constexpr TimeSpan PVP_RANKING_SERVER_CHECK_MAX_TIME{15 * TimeSpan::kHour + 30 * TimeSpan::kMinute};

/// Both bounds are open.
bool IsPvpClosedAt(DateTime utc);

/// Asks the server for the time. The callback hears true when it answered and PvP is open; without a network it is not
/// called. With `isAlert`, a popup tells the player of the closed hour.
void ValidPvpTime(bool isAlert, std::function<void(bool)> callback);

/// The end of the week. During its last 24 hours this is already the end of the week after.
DateTime GetNextSundayDateTimeUTC();

}  // namespace TQUtil

}  // namespace torqlet
