/*
 * Checks the date type's text form, arithmetic and limits, and the virtual clock behind Now and
 * UtcNow.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"

namespace torqlet {
namespace {

TEST(DateTime, TextFormReadsBackOverTheWholeRange) {
  for (const char* text :
       {"0001-01-01 00:00:00", "1969-12-31 23:59:59", "2024-02-29 13:05:09", "9999-12-31 23:59:59"}) {
    EXPECT_EQ(DateTime::Parse(text).value().ToString(), text);
  }
  // Ticks are milliseconds since the start of year 1: 719,162 days of 86,400,000.
  EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 62'135'596'800'000);
  EXPECT_EQ(DateTime::ParseExact("19700101120000", "yyyyMMddHHmmss"), DateTime(1970, 1, 1, 12));
}

TEST(DateTime, RefusesWhatIsNoDate) {
  for (const char* text : {"", "2026-02-29 00:00:00", "2026-13-01 00:00:00", "0000-01-01 00:00:00",
                           "2026-01-05 24:00:00", "2026-01-05 -1:00:00", "05/01/2026 09:00:00", "2026-01-05 09:00"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST(DateTime, ArithmeticCrossesYearsAndStopsAtTheEnds) {
  // 106.5 hours are 4 days and 10.5 hours, which lead from 31 December 23:00 to 5 January 09:30.
  const DateTime later = DateTime(2025, 12, 31, 23).AddHours(106.5);
  EXPECT_EQ(later, DateTime(2026, 1, 5, 9, 30));
  EXPECT_EQ(later.DayOfWeek(), DayOfWeek::Monday);
  EXPECT_EQ(later.Date(), DateTime(2026, 1, 5));
  EXPECT_EQ(DateTime::MinValue().AddDays(-1), DateTime::MinValue());
  // No 64-bit tick count holds this, and C++ leaves converting such a double undefined, so the
  // limit has to be applied first.
  EXPECT_EQ(later.AddSeconds(1e300), DateTime::MaxValue());
}

TEST(VirtualClock, StepsOfASixtiethAddUpExactly) {
  Runtime runtime;
  VirtualClock& clock = VirtualClock::Install(DateTime(2026, 1, 5, 9), TimeSpan::FromHours(9));
  // A sixtieth is 16.67 ms. Rounding each step to 17 ms would put the clock 72 seconds ahead after
  // these 216,000 steps.
  for (int step = 0; step < 60 * 3600; ++step) clock.AdvanceSeconds(1. / 60);
  EXPECT_EQ(DateTime::Now(), DateTime(2026, 1, 5, 10));
  EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 1, 5, 1));
}

}  // namespace
}  // namespace torqlet
