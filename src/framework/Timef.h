#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"

namespace torqlet {

/// The game server's clock: the device's local clock plus an offset that each reply with a time stamp resets. Until the
/// first one, the offset is right for a device set to UTC+9.
class Timef {
 public:
  /// Milliseconds since 1970-01-01 00:00 UTC.
  static std::int64_t timestamp();
  static void SetTimestamp(std::int64_t value);
  /// The same instant as a date and time in UTC.
  static DateTime time();

  /// `timestamp` is in seconds; one that is negative or not a number counts as 0.
  static DateTime ToDateTime(double timestamp);
  /// The server's time stamp at a local time of the device.
  static std::int64_t ToTimestamp(DateTime time);

 private:
  std::int64_t timeSyncPrefix = -(DateTime::UnixEpoch().Ticks() + 9 * TimeSpan::kHour);
};

}  // namespace torqlet
