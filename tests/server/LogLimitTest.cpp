/*
 * Feeds the limiter made-up times, so that a minute passes without waiting.
 */
#include <gtest/gtest.h>

#include "server/LogLimit.h"

namespace torqlet::server {
namespace {

using namespace std::chrono_literals;

TEST(LogLimit, LetsThroughSoManyLinesAMinuteAndThenTellsHowManyWereHeldBack) {
  LogLimit limit(10);
  const auto start = LogLimit::SteadyClock::now();
  int through = 0;
  for (int line = 0; line < 1000; ++line) through += limit.Take(start + line * 50ms).has_value();
  // 1,000 lines in 50 seconds.
  EXPECT_EQ(through, 10);
  EXPECT_EQ(limit.Take(start + 61s), 990);
  // The 990 were reported just above; this line still passes, with zero held back.
  EXPECT_EQ(limit.Take(start + 61s), 0);
}

}  // namespace
}  // namespace torqlet::server
