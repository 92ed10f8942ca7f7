/*
 * Writes numbers in the player's language in two steps: FormatValue makes the digits from a
 * pattern and the marks of LangPack, and LangPack::Format sets them into a text of the language.
 * Times are first cut or rounded to a whole unit and only then split into their parts, so that the
 * parts agree with each other.
 */
#include "framework/lang/Amount.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "framework/lang/LangPack.h"

namespace torqlet {
namespace {

constexpr std::int64_t kMillisecondsPerSecond = 1000;
constexpr std::int64_t kMillisecondsPerMinute = 60 * kMillisecondsPerSecond;
constexpr std::int64_t kCentsPerDollar = 100;

// The cast drops the fraction, so 59.9 seconds count as 59.
std::int64_t WholeSeconds(TimeSpan span) {
  return static_cast<std::int64_t>(span.TotalSeconds());
}

}  // namespace

std::string Amount(std::int64_t value) {
  return FormatValue(value, "#,##0", LangPack::Marks());
}

std::string Amount(double value, int decimals) {
  // Two decimals give the pattern "#,##0.##". Zero or fewer take the whole form, so the count of
  // "#" is never negative, and more than ten are cut to ten.
  return FormatValue(value, decimals > 0 ? "#,##0." + std::string(std::min(decimals, 10), '#') : "#,##0",
                     LangPack::Marks());
}

std::string FormatAmount(std::string_view format, double value) {
  return FormatList(format, {value}, LangPack::Marks());
}

std::string Percent(double percent) {
  return LangPack::Format("NumberPercent", Amount(percent, 1));
}

std::string Price(std::int64_t cents) {
  // Both decimals are kept, so 200 cents read 2.00.
  return LangPack::Format("NumberPrice",
                          FormatValue(static_cast<double>(cents) / kCentsPerDollar, "#,##0.00", LangPack::Marks()));
}

std::string OutOf(std::int64_t count, std::int64_t total) {
  return LangPack::Format("NumberOutOf", Amount(count), Amount(total));
}

std::string ShortAmount(double amount) {
  constexpr std::string_view kUnits[] = {"NumberMillions", "NumberBillions", "NumberTrillions", "NumberQuadrillions"};
  std::size_t unit = 0;
  // Counted in tenths of a million, so that rounding down keeps one decimal: 1,678,000 gives 16
  // tenths, shown as 1.6.
  double tenths = std::floor(amount / 100'000);
  // 10,000 tenths are a thousand of the unit, which moves on to the next: 12,345,000,000 gives
  // 123,450 tenths of a million, then 123 tenths of a billion, shown as 12.3. The last unit has no
  // next one and simply grows.
  for (; tenths >= 10'000 && unit + 1 < std::size(kUnits); ++unit) tenths = std::floor(tenths / 1000);
  // From 100 of a unit on, the decimal is dropped: 2,504 tenths show as 250.
  const double shown = tenths < 1000 ? tenths / 10 : std::floor(tenths / 10);
  return LangPack::Format(kUnits[unit], FormatValue(shown, "0.#", LangPack::Marks()));
}

std::string Clock(TimeSpan left) {
  const std::int64_t seconds = WholeSeconds(left);
  const std::int64_t hours = seconds / 3600;
  if (left.Days() > 0) {
    return LangPack::Format("ClockDays", left.Days(), left.Hours(), left.Minutes(), left.Seconds());
  }
  return LangPack::Format("ClockHours", hours, left.Minutes(), left.Seconds());
}

std::string MinutesClock(TimeSpan left) {
  // The hours are a total, since this clock has no place for days: a day and an hour show as 25
  // hours.
  const std::int64_t hours = WholeSeconds(left) / 3600;
  if (hours > 0) return LangPack::Format("ClockHoursShort", hours, left.Minutes(), left.Seconds());
  return LangPack::Format("ClockMinutes", left.Minutes(), left.Seconds());
}

std::string RaceTime(float seconds, RaceTimeForm form) {
  // Rounded to the millisecond first, so that the seconds never read 60.
  const std::int64_t milliseconds = std::llround(static_cast<double>(seconds) * kMillisecondsPerSecond);
  // 64.733 seconds are 64,733 ms, which split into 1 minute and 4.733 seconds.
  const double withinMinute =
      static_cast<double>(milliseconds % kMillisecondsPerMinute) / static_cast<double>(kMillisecondsPerSecond);
  // Tests the rounded time, so 59.9996 seconds already count as a full minute and take the form
  // with minutes.
  if (form == RaceTimeForm::Running && milliseconds < kMillisecondsPerMinute) {
    return LangPack::Format("RaceTimeSeconds", withinMinute);
  }
  return LangPack::Format("RaceTimeMinutes", milliseconds / kMillisecondsPerMinute, withinMinute);
}

std::string Duration(TimeSpan span) {
  const std::int64_t seconds = WholeSeconds(span);
  const std::int64_t minutes = seconds / 60;
  if (span.Days() > 0) return LangPack::Format("TextFormat_DDHH", Amount(span.Days()), span.Hours());
  // A full hour takes the long form too, since the short one would call it no time at all.
  if (minutes < 60) return LangPack::Format("TextFormat_MMSS", minutes, seconds % 60);
  return LangPack::Format("TextFormat_HHMMSS", minutes / 60, minutes % 60, seconds % 60);
}

}  // namespace torqlet
