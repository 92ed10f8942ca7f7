/*
 * Converts between calendar fields, texts and a count of milliseconds since the start of year 1.
 * Dates made from fields, by the constructor or by parsing, are checked in TicksOf, while counts
 * and sums pass through FromTicks, which cuts them to the supported range. Parsing and printing
 * walk a pattern with the same list of field marks, so that they agree on the layout. The current
 * time comes from the Clock.
 */
#include "engine/core/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "engine/core/Clock.h"
#include "engine/core/Strings.h"

namespace torqlet {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay{chrono::year(1) / 1 / 1};
// The last millisecond of 9999-12-31. It is about 3.2e14, so the sum of two such values is far
// from overflowing 64 bits.
constexpr std::int64_t kMaxTicks =
    (chrono::sys_days{chrono::year(10000) / 1 / 1} - kFirstDay).count() * TimeSpan::kDay - 1;
constexpr std::string_view kDefaultPattern = "yyyy-MM-dd HH:mm:ss";

/// Year, month, day, hour, minute and second, and what stands for each in a pattern.
using Fields = std::array<int, 6>;
constexpr std::array<std::string_view, 6> kFieldMarks{"yyyy", "MM", "dd", "HH", "mm", "ss"};

// Letter case matters here: "MM" is the month and "mm" the minute.
std::optional<std::size_t> FieldAtStart(std::string_view pattern) {
  for (std::size_t field = 0; field < kFieldMarks.size(); ++field) {
    if (pattern.starts_with(kFieldMarks[field])) return field;
  }
  return std::nullopt;
}

std::optional<std::int64_t> TicksOf(const Fields& fields) {
  const auto [year, month, day, hour, minute, second] = fields;
  const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
  const chrono::year_month_day date = chrono::year(year) / month / day;
  // The numbers are checked as ints because chrono keeps month and day in a type too small for
  // large values. ok() then rejects days that a month lacks, such as 30 February.
  if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !date.ok()) return std::nullopt;
  if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
  // For example, 0001-01-02 01:00:00 gives 86,400,000 + 3,600,000 = 90,000,000.
  return (chrono::sys_days(date) - kFirstDay).count() * TimeSpan::kDay + hour * TimeSpan::kHour +
         minute * TimeSpan::kMinute + second * TimeSpan::kSecond;
}

chrono::year_month_day CalendarDate(std::int64_t ticks) {
  return kFirstDay + chrono::days(ticks / TimeSpan::kDay);
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
  constexpr auto kLimit = static_cast<double>(kMaxTicks);
  // The cut comes before the rounding, since llround() has no defined result for a value beyond 64
  // bits.
  return TimeSpan(std::isnan(milliseconds) ? 0 : std::llround(std::clamp(milliseconds, -kLimit, kLimit)));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  const auto ticks = TicksOf({year, month, day, hour, minute, second});
  if (!ticks) throw std::out_of_range("There is no such date and time");
  m_ticks = *ticks;
}

DateTime DateTime::Now() {
  return Clock::Instance().Now();
}

DateTime DateTime::UtcNow() {
  return Clock::Instance().UtcNow();
}

DateTime DateTime::MaxValue() {
  return FromTicks(kMaxTicks);
}

DateTime DateTime::FromTicks(std::int64_t milliseconds) {
  DateTime time;
  time.m_ticks = std::clamp<std::int64_t>(milliseconds, 0, kMaxTicks);
  return time;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  text = Trim(text);
  if (const auto time = ParseExact(text, kDefaultPattern)) return time;
  return ParseExact(text, "yyyy-MM-dd");
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
  // A mark is as long as its digits, so equal lengths let one position serve both texts and keep
  // every substring in range.
  if (text.size() != pattern.size()) return std::nullopt;
  // Fields that the pattern leaves out keep these values: "HH:mm" gives a time on 0001-01-01.
  Fields fields{1, 1, 1, 0, 0, 0};
  for (std::size_t at = 0; at < pattern.size();) {
    if (const auto field = FieldAtStart(pattern.substr(at))) {
      const std::string_view digits = text.substr(at, kFieldMarks[*field].size());
      if (digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
      // Two or four plain digits are left by now, so there is always a number to take.
      fields[*field] = *ParseNumber<int>(digits);
      at += digits.size();
    } else {
      if (text[at] != pattern[at]) return std::nullopt;
      ++at;
    }
  }
  const auto ticks = TicksOf(fields);
  return ticks ? std::optional(FromTicks(*ticks)) : std::nullopt;
}

std::string DateTime::ToString() const {
  return ToString(kDefaultPattern);
}

std::string DateTime::ToString(std::string_view pattern) const {
  const Fields fields{Year(), Month(), Day(), Hour(), Minute(), Second()};
  std::string text;
  // The length of the output doubles as the position in the pattern, because each mark writes as
  // many characters as it has: "dd.MM" on 5 March gives "05.03". Zero padding and years of at most
  // four digits keep this true.
  while (text.size() < pattern.size()) {
    if (const auto field = FieldAtStart(pattern.substr(text.size()))) {
      text += fmt::format("{:0{}}", fields[*field], kFieldMarks[*field].size());
    } else {
      text += pattern[text.size()];
    }
  }
  return text;
}

int DateTime::Year() const {
  return static_cast<int>(CalendarDate(m_ticks).year());
}

int DateTime::Month() const {
  return static_cast<int>(static_cast<unsigned>(CalendarDate(m_ticks).month()));
}

int DateTime::Day() const {
  return static_cast<int>(static_cast<unsigned>(CalendarDate(m_ticks).day()));
}

DayOfWeek DateTime::DayOfWeek() const {
  // c_encoding() counts from Sunday as 0, which is the order in which DayOfWeek is declared.
  return static_cast<torqlet::DayOfWeek>(chrono::weekday(CalendarDate(m_ticks)).c_encoding());
}

DateTime DateTime::operator+(TimeSpan span) const {
  // Cutting the span first keeps the sum from overflowing; FromTicks then cuts the result to the
  // valid years.
  return FromTicks(m_ticks + std::clamp(span.TotalMilliseconds(), -kMaxTicks, kMaxTicks));
}

}  // namespace torqlet
