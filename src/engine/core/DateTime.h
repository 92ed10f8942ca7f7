#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Enum.h"

namespace torqlet {

/// A signed length of time, in whole milliseconds.
class TimeSpan {
 public:
  static constexpr std::int64_t kSecond = 1000, kMinute = 60 * kSecond, kHour = 60 * kMinute, kDay = 24 * kHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t milliseconds) : m_milliseconds(milliseconds) {}

  /// Rounded to the millisecond. A value that is not a number gives zero; one beyond 10,000 years is cut to that.
  static TimeSpan FromMilliseconds(double milliseconds);
  static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * kSecond); }
  static TimeSpan FromMinutes(double minutes) { return FromMilliseconds(minutes * kMinute); }
  static TimeSpan FromHours(double hours) { return FromMilliseconds(hours * kHour); }
  static TimeSpan FromDays(double days) { return FromMilliseconds(days * kDay); }

  /// The parts as a clock shows them; each has the sign of the whole.
  int Days() const { return static_cast<int>(m_milliseconds / kDay); }
  int Hours() const { return static_cast<int>(m_milliseconds / kHour % 24); }
  int Minutes() const { return static_cast<int>(m_milliseconds / kMinute % 60); }
  int Seconds() const { return static_cast<int>(m_milliseconds / kSecond % 60); }
  int Milliseconds() const { return static_cast<int>(m_milliseconds % kSecond); }

  double TotalDays() const { return static_cast<double>(m_milliseconds) / kDay; }
  double TotalHours() const { return static_cast<double>(m_milliseconds) / kHour; }
  double TotalMinutes() const { return static_cast<double>(m_milliseconds) / kMinute; }
  double TotalSeconds() const { return static_cast<double>(m_milliseconds) / kSecond; }
  constexpr std::int64_t TotalMilliseconds() const { return m_milliseconds; }

  TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_milliseconds + other.m_milliseconds); }
  TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_milliseconds - other.m_milliseconds); }
  TimeSpan operator-() const { return TimeSpan(-m_milliseconds); }
  auto operator<=>(const TimeSpan&) const = default;

 private:
  std::int64_t m_milliseconds = 0;
};

TQ_ENUM(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

/// A reading of a calendar and a clock, without a time zone, to the millisecond. It lies in the years 1 to 9999:
/// arithmetic stops at either end. The default is the earliest, 0001-01-01 00:00:00.
class DateTime {
 public:
  constexpr DateTime() = default;
  /// Throws std::out_of_range for a date or time that does not exist.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  /// The device clock of this run (see Clock), in local time and in UTC.
  static DateTime Now();
  static DateTime UtcNow();
  static DateTime Today() { return Now().Date(); }

  static DateTime MinValue() { return {}; }
  static DateTime MaxValue();
  static DateTime UnixEpoch() { return {1970, 1, 1}; }
  static DateTime FromTicks(std::int64_t milliseconds);
  static DateTime FromUnixMilliseconds(std::int64_t milliseconds) { return UnixEpoch() + TimeSpan(milliseconds); }

  /// Reads "YYYY-MM-DD HH:MM:SS" or "YYYY-MM-DD"; nothing for any other text.
  static std::optional<DateTime> Parse(std::string_view text);
  /// Reads a text laid out as `pattern`, in which yyyy, MM, dd, HH, mm and ss stand for digits.
  static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);

  /// "YYYY-MM-DD HH:MM:SS" in every region. The milliseconds are dropped.
  std::string ToString() const;
  std::string ToString(std::string_view pattern) const;

  /// Milliseconds since 0001-01-01 00:00:00.
  std::int64_t Ticks() const { return m_ticks; }
  std::int64_t UnixMilliseconds() const { return m_ticks - UnixEpoch().m_ticks; }

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  torqlet::DayOfWeek DayOfWeek() const;
  /// The midnight that began this day.
  DateTime Date() const { return *this - TimeOfDay(); }
  TimeSpan TimeOfDay() const { return TimeSpan(m_ticks % TimeSpan::kDay); }

  DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
  DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
  DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
  DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
  DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }

  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime earlier) const { return TimeSpan(m_ticks - earlier.m_ticks); }
  auto operator<=>(const DateTime&) const = default;

 private:
  std::int64_t m_ticks = 0;
};

// The one rule for every wait that counts from a saved time, which the player may put in the future by setting the
// device's clock back: such a time counts as now, so that the wait goes on at its normal pace and never runs longer
// than its length. docs/rules.md lists the times it covers.

/// A moment that has passed, as the start of a wait, which a clock set back has put in the future: it counts as now,
/// so that the wait goes on at its normal pace. Moves it to now and says so, or leaves it alone.
inline bool PinToNow(DateTime& passed) {
  const DateTime now = DateTime::Now();
  if (passed <= now) return false;
  passed = now;
  return true;
}

/// The same, for a copy.
inline DateTime PinnedToNow(DateTime passed) {
  PinToNow(passed);
  return passed;
}

/// The end of a wait of that length, as a cool-down's, lies no further off than the length: one set before the clock
/// was set back counts as started now. Moves it and says so, or leaves it alone.
inline bool PinEndWithin(DateTime& end, TimeSpan length) {
  DateTime start = end - length;
  if (!PinToNow(start)) return false;
  end = start + length;
  return true;
}

}  // namespace torqlet
