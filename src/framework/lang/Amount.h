#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

// The one formatter of the numbers that a player reads: amounts, decimals, percentages, prices, clocks, race times and
// durations, each in the player's language. The patterns are texts of the language files (numbers.tsv), the marks
// those of LangPack::Marks. A number on the screen is written by one of these or by LangPack::Format, never by hand.

namespace torqlet {

/// An amount with its thousands grouped: "107,996" and "822.8" in English, "107.996" and "822,8" in German, Spanish and
/// Italian. A fraction is rounded to at most `decimals` places and shows only the places that matter.
std::string Amount(std::int64_t value);
std::string Amount(double value, int decimals);
inline std::string Amount(std::integral auto value) {
  return Amount(static_cast<std::int64_t>(value));
}
/// Fills the place "{0:0.#}" of a text, such as a table's "+{0:0.#}%", with the amount in the language's marks.
std::string FormatAmount(std::string_view format, double value);
/// "10.5%", "10,5%": a percentage with at most one decimal.
std::string Percent(double percent);
/// "$1.99", "1,99 $": a price in US cents.
std::string Price(std::int64_t cents);
/// "12/30": a count out of a total, both grouped.
std::string OutOf(std::int64_t count, std::int64_t total);
/// An amount of a million or more, for a counter that has no room for all its digits: "1.6M", "250M", "12.3B". It is
/// rounded down, so that it never shows more than there is.
std::string ShortAmount(double amount);
/// A countdown: "05:04:03"; from a day on "1:05:04:03".
std::string Clock(TimeSpan left);
/// "05:03" (minutes and seconds), "1:05:03" from an hour on.
std::string MinutesClock(TimeSpan left);
/// A race time to the millisecond, "01:04.733" ("01:04,733" in German); `Running` drops the minutes within the first.
enum class RaceTimeForm { Whole, Running };
std::string RaceTime(float seconds, RaceTimeForm form = RaceTimeForm::Whole);
/// A time away or a wait, in words: "3m 5s", "2h 3m 5s", and from a day on "358d 10h".
std::string Duration(TimeSpan span);

}  // namespace torqlet
