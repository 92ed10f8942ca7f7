#include "framework/lang/Duration.h"

#include <cstdint>

#include "framework/lang/Amount.h"
#include "framework/lang/LangPack.h"

namespace torqlet {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;

}  // namespace

std::string Duration(TimeSpan span) {
  const auto seconds = static_cast<std::int64_t>(span.TotalSeconds());
  const std::int64_t minutes = seconds / kSecondsPerMinute;
  // A full hour takes the long form too, since the short one would call it no time at all.
  if (minutes < kMinutesPerHour) return LangPack::Format("TextFormat_MMSS", minutes, seconds % kSecondsPerMinute);
  return LangPack::Format("TextFormat_HHMMSS", Amount(minutes / kMinutesPerHour), minutes % kMinutesPerHour,
                          seconds % kSecondsPerMinute);
}

}  // namespace torqlet
