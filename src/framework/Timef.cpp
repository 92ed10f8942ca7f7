/*
 * Keeps one offset, the server's stamp minus the device's local ticks when it was set, and adds it
 * to a local time to get server time. A stamp of 5000 set at local tick 2000 stores 3000, so local
 * tick 2500 reads as 5500.
 */
#include "framework/Timef.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace torqlet {

std::int64_t Timef::timestamp() {
  return ToTimestamp(DateTime::Now());
}

void Timef::SetTimestamp(std::int64_t value) {
  // The value comes from the network, and must not overflow the sums.
  const std::int64_t limit = DateTime::MaxValue().Ticks();
  Runtime::Get<Timef>().timeSyncPrefix = std::clamp(value, -limit, limit) - DateTime::Now().Ticks();
}

DateTime Timef::time() {
  return DateTime::FromUnixMilliseconds(std::max<std::int64_t>(timestamp(), 0));
}

DateTime Timef::ToDateTime(double timestamp) {
  return DateTime::UnixEpoch().AddSeconds(timestamp > 0 ? timestamp : 0);
}

std::int64_t Timef::ToTimestamp(DateTime time) {
  return time.Ticks() + Runtime::Get<Timef>().timeSyncPrefix;
}

}  // namespace torqlet
