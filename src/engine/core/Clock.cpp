/*
 * Tells the time in UTC and how far local time is from it, either from the system or from a clock
 * that stands still until it is moved.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

#include "engine/core/Runtime.h"

namespace torqlet {

Clock& Clock::Instance() {
  return Runtime::Get<Clock>();
}

DateTime Clock::UtcNow() const {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::FromUnixMilliseconds(std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count());
}

TimeSpan Clock::UtcOffset(DateTime utc) const {
  const std::time_t seconds = utc.UnixMilliseconds() / TimeSpan::kSecond;
  std::tm local{};
  // The offset is zero when the system cannot convert the time.
  return localtime_r(&seconds, &local) ? TimeSpan(local.tm_gmtoff * TimeSpan::kSecond) : TimeSpan();
}

VirtualClock& VirtualClock::Install(DateTime local, TimeSpan utcOffset) {
  return static_cast<VirtualClock&>(Runtime::Install<Clock>(std::make_unique<VirtualClock>(local, utcOffset)));
}

void VirtualClock::Set(DateTime local) {
  m_utc = local - m_utcOffset;
  m_carriedSeconds = 0;
}

void VirtualClock::AdvanceSeconds(double seconds) {
  m_carriedSeconds += seconds;
  const TimeSpan whole = TimeSpan::FromSeconds(m_carriedSeconds);
  // The span is rounded, so the rest may be negative: a step of 1/60 s moves 17 ms and carries
  // -0.33 ms, and the next one moves 16.
  m_carriedSeconds -= whole.TotalSeconds();
  Advance(whole);
}

}  // namespace torqlet
