/*
 * Checks the text that labels show for amounts, countdowns, typed text and rolling numbers. The
 * widgets sit on the label they write to, so the tests read them through Shown. Countdowns round
 * up to whole seconds while short amounts round down, and many expected values lie right at such
 * an edge. Where a text lasts for a step or so, the test looks after each step and keeps the
 * changes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "framework/lang/Amount.h"
#include "framework/lang/LangPack.h"
#include "tests/ui/widgets/WidgetTest.h"
#include "ui/widgets/text/TimerUI.h"
#include "ui/widgets/text/Typewriter.h"
#include "ui/widgets/text/znLabelRollingB.h"

namespace torqlet {
namespace {

using TextWidgetsTest = WidgetTest;

TEST_F(TextWidgetsTest, AShortAmountNeverShowsMoreThanThereIs) {
  // The first entry is spelled out because it fixes the type of the others. 1,699,999 must not
  // read 1.7M, nor 999,999,999 a full 1B, and past the last unit the number simply grows: 9200Q.
  for (const auto& [amount, text] :
       {std::pair{1e6, "1M"}, {1'699'999, "1.6M"}, {999'999'999, "999M"}, {12.39e9, "12.3B"}, {9.2e18, "9200Q"}}) {
    EXPECT_EQ(ShortAmount(amount), text);
  }
}

TEST_F(TextWidgetsTest, ATimerShowsEachPartAsAClockWould) {
  auto& timer = Make<TimerUI>(R"(<label component="TimerUI"/>)");
  using enum TimerUI::TextType;
  const std::string aDay = LangPack::Format("TimerDays", 1);
  // 90100 seconds are a day and 3700 seconds, and from a day on each type shows the days alone.
  // Below that, MMSS gains an hour part when it needs one: 3700 is 1:01:40.
  for (const auto& [type, seconds, text] : {std::tuple{HHMMSS, 90100, aDay.c_str()},
                                            {HHMMSS, 86399, "23:59:59"},
                                            {HHMM, 90100, aDay.c_str()},
                                            {MMSS, 90100, aDay.c_str()},
                                            {MMSS, 3700, "1:01:40"},
                                            {MMSS, 100, "01:40"},
                                            {SS, 90100, aDay.c_str()},
                                            {SS, 40, "40"}}) {
    timer.setTextType(type);
    timer.Restart(DateTime::Now().AddSeconds(seconds));
    EXPECT_EQ(Shown(), text) << seconds;
  }
  timer.SetStringFormat("{0}s");
  // The timer still has the type SS from the last case. 90 seconds at speed 2 leave 45, and the
  // little that one step takes off is rounded up again.
  timer.startTimer(90.f, 2);
  Step();
  EXPECT_EQ(Shown(), "45s");
}

TEST_F(TextWidgetsTest, ATimerEndsOnceAtItsEndAndCanBeRestartedFromThere) {
  auto& timer = Make<TimerUI>(R"(<label component="TimerUI" m_textType="MMSS"/>)");
  int ends = 0;
  timer.setFinishedCallback([&] {
    // Restarts from inside the callback, and only at the first end, so the second end comes a
    // second later and is the last.
    if (++ends == 1) timer.Restart(DateTime::Now().AddSeconds(1));
  });
  timer.startTimer(DateTime::Now().AddSeconds(3));
  EXPECT_EQ(Shown(), "00:03");
  Wait(2.9);
  // The remaining 0.1 s still reads as one second, so 00:00 does not show before the end.
  EXPECT_EQ(Shown(), "00:01");
  EXPECT_EQ(ends, 0);
  Wait(0.2);
  EXPECT_EQ(ends, 1);
  Wait(5);
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(Shown(), "00:00");

  timer.startTimer(DateTime::Now().AddSeconds(1));
  Wait(3);
  EXPECT_EQ(ends, 2) << "an ended timer needs a Reset";
}

TEST_F(TextWidgetsTest, APausedTimerKeepsItsValueAndARealOneCountsTimeAway) {
  auto& timer = Make<TimerUI>(R"(<label component="TimerUI" m_textType="SS" m_mode="Real"/>)");
  timer.startTimer(50.f);
  timer.pauseTimer();
  Wait(5);
  timer.resumeTimer();
  Away(10);
  Step();
  // 50 less the 10 seconds away. The 5 seconds of the pause do not count, or this would be 35.
  EXPECT_EQ(Shown(), "40");
}

TEST_F(TextWidgetsTest, ATypewriterTypesWholeCharactersAndMayChainTheNextText) {
  auto& typewriter = Make<Typewriter>(R"(<label component="Typewriter" text="old"/>)");
  typewriter.Reset();
  // The second and third characters take three and two bytes in UTF-8, so typing by bytes would
  // show broken text in between. The chained text goes on from what is already there, with no
  // empty or shorter text seen before it.
  typewriter.Show("a차ü", [&] { typewriter.Show("a차ü!"); });
  std::vector<std::string> seen;
  for (int step = 0; step < 60; ++step, Step()) {
    if (seen.empty() || seen.back() != Shown()) seen.push_back(Shown());
  }
  EXPECT_THAT(seen, testing::ElementsAre("", "a", "a차", "a차ü", "a차ü!"));
}

TEST_F(TextWidgetsTest, ARollGoesOnFromTheValueShownAndEndsExactly) {
  auto& rolling = Make<znLabelRollingB>(R"(<label component="znLabelRollingB" StringFormat="{0:0.#}"/>)");
  rolling.Show(100, 400);
  Wait(0.5);
  // A roll takes 80 steps, and 30 of them give 100 + 300 * 30 / 80.
  EXPECT_EQ(Shown(), "212.5");
  rolling.Show(100);
  Step();
  // The new roll starts from 212.5: a step is 112.5 / 80, about 1.4.
  EXPECT_EQ(Shown(), "211.1");

  // This is 2^53 + 1, which a double cannot hold, so the last text has to come from the whole
  // number asked for and not from the rolled value.
  rolling.Show(9'007'199'254'740'993);
  Wait(1.4);
  EXPECT_EQ(Shown(), "9007199254740993");
}

TEST_F(TextWidgetsTest, ARollWritesTheShortFormForEveryValueThatWouldReadAsLongAsItsStart) {
  auto& rolling = Make<znLabelRollingB>(R"(<label component="znLabelRollingB" StringFormat="{0:#,##0}"/>)");
  rolling.shortFrom = 1e6;
  // 32 to go in 80 steps: one step before the end shows 999,999.6.
  rolling.Show(999'968, 999'968);
  rolling.Show(1'000'000);
  // The value in question stands for a single step, so the text is checked after each one.
  while (rolling.isPlay()) {
    Step();
    EXPECT_NE(Shown(), "1,000,000") << "a value that rounds up to the start of the short form";
  }
  EXPECT_EQ(Shown(), "1M");
}

}  // namespace
}  // namespace torqlet
