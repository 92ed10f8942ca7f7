/*
 * Pins number styles, placeholders and the UTF-8 helpers to exact expected texts.
 */
#include "engine/core/Format.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Utf8.h"

namespace torqlet {
namespace {

TEST(Format, WritesNumbersInEveryStyleTheGameUses) {
  // Halves round away from zero as written in decimal: 2.675 gives 2.68 although its nearest
  // double lies slightly below, so rounding the exact binary value would fail. A negative number
  // that rounds to zero loses its sign, as -0.04 shows.
  const struct {
    const char* style;
    FormatArgument value;
    const char* expected;
  } cases[] = {
      {"#,##0", 0, "0"},
      {"#,##0", 999, "999"},
      {"#,##0", -1234567, "-1,234,567"},
      {"#,##0", 999.5f, "1,000"},
      {"#,##0", std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
      {"###,#0", 12345, "12,345"},
      {"0.#", 2.f, "2"},
      {"0.#", 0.25f, "0.3"},
      {"0.#", 0.35f, "0.4"},
      {"0.#", 9.96, "10"},
      {"0.#", -0.04, "0"},
      {"0.####", 0.00005f, "0.0001"},
      {"0.#", 1e20, "100000000000000000000"},
      {"00.000", 7.5f, "07.500"},
      {"00.000", 123.4567, "123.457"},
      {"D2", 5, "05"},
      {"D2", 123, "123"},
      {"00", 0, "00"},
      {"N0", 1234.5, "1,235"},
      {"F2", 2.675, "2.68"},
      {"", 0.1f * 3, "0.3"},
      {"", 100000.f, "100000"},
  };
  for (const auto& [style, value, expected] : cases) EXPECT_EQ(FormatValue(value, style), expected) << style;
}

TEST(Format, FillsPlacesInAnyOrderAndLeavesBadOnesAlone) {
  EXPECT_EQ(Format("{1} {0:D2}:{0} {{0}}", 7, DayOfWeek::Friday), "Friday 07:7 {0}");
  // With one argument, {2} is out of range, {x} is no number and the last brace is never closed.
  // The inserted "{0}" is not expanded again.
  EXPECT_EQ(Format("{2} {x} {0} {", "{0}"), "{2} {x} {0} {");
}

TEST(Utf8, CountsCodePointsAndRepairsMalformedText) {
  // Three code points, but 1 + 3 + 4 = 8 bytes.
  EXPECT_EQ(Utf8::Prefix("a한🏁b", 3), "a한🏁");
  EXPECT_EQ(Utf8::FromUtf16(Utf8::ToUtf16("é한🏁")), "é한🏁");
  EXPECT_EQ(Utf8::ToUpper("größe ñ 한"), "GRÖSSE Ñ 한");
  for (const char* malformed : {"\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82"}) {
    // A malformed run becomes one replacement character, however many bytes it has.
    EXPECT_EQ(Utf8::Repair(malformed), "\uFFFD");
  }
}

}  // namespace
}  // namespace torqlet
