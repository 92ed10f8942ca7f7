/*
 * Turns seconds into whole milliseconds once and cuts each part of the text from that number by
 * integer arithmetic.
 */
#include "modes/relay/RaceTime.h"

#include <fmt/format.h>

#include <cmath>

namespace torqlet {
namespace {

constexpr long kMillisecondsPerSecond = 1000;
constexpr long kMillisecondsPerMinute = 60 * kMillisecondsPerSecond;

long Milliseconds(float seconds) {
  // Rounds to the nearest, so 59.9996 becomes 60000 and reads 01:00.000.
  return std::lround(static_cast<double>(seconds) * kMillisecondsPerSecond);
}

std::string WithinMinute(long milliseconds) {
  // For 83250 this gives 23250 / 1000 = 23 and a rest of 250, so 23.250.
  return fmt::format("{:02}.{:03}", milliseconds % kMillisecondsPerMinute / kMillisecondsPerSecond,
                     milliseconds % kMillisecondsPerSecond);
}

}  // namespace

std::string FormatRaceTime(float seconds) {
  const long milliseconds = Milliseconds(seconds);
  return fmt::format("{:02}:{}", milliseconds / kMillisecondsPerMinute, WithinMinute(milliseconds));
}

std::string FormatRaceClock(float seconds) {
  const long milliseconds = Milliseconds(seconds);
  // Decided on the rounded value, so the clock changes form exactly when the minute is full.
  return milliseconds < kMillisecondsPerMinute ? WithinMinute(milliseconds) : FormatRaceTime(seconds);
}

}  // namespace torqlet
