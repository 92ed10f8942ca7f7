/*
 * Exercises small process-wide services of the framework: server time, saved switches, analytics
 * counters, random numbers and log output. Each test gets a fresh runtime and a virtual clock,
 * calls static functions or singletons, then checks what reached the preference store, the
 * recording analytics service or stderr. Time moves when a test advances the clock, which starts
 * at 23:59 so that one minute is enough to change the day.
 */
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "engine/core/Preferences.h"
#include "engine/platform/services/AnalyticsService.h"
#include "framework/Config.h"
#include "framework/PrefsManager.h"
#include "framework/Timef.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/util/CategoryLog.h"
#include "framework/util/Well512.h"

namespace torqlet {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct RecordedAnalytics : AnalyticsService {
  void LogEvent(std::string_view name, std::string_view, std::int64_t value) override {
    // Keeps the name and value as one text and ignores the middle argument, so a test can compare
    // whole events in order.
    events.push_back(Format("{0}={1}", name, value));
  }

  std::vector<std::string> events;
};

class ServicesTest : public testing::Test {
 protected:
  // Must stay the first member: members are built in order of declaration, and those below take
  // references to services that need a runtime.
  Runtime runtime;
  VirtualClock& clock = VirtualClock::Install(DateTime(2026, 1, 5, 23, 59), TimeSpan::FromHours(9));
  Preferences& store = Preferences::Instance();
  AnalyticsManager& analytics = AnalyticsManager::Instance();
};

TEST_F(ServicesTest, TheServerClockStartsAtUtcPlusNineAndThenFollowsTheServer) {
  EXPECT_EQ(Timef::time(), DateTime::UtcNow());
  Timef::SetTimestamp(5000);
  clock.Advance(TimeSpan(250));
  EXPECT_EQ(Timef::timestamp(), 5250);
  // No date can hold this timestamp; the clock must then give the epoch instead of overflowing.
  Timef::SetTimestamp(std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(Timef::time(), DateTime::UnixEpoch());
}

TEST_F(ServicesTest, ASwitchIsOnWhenAbsentOrExactlyOne) {
  EXPECT_TRUE(PrefsManager::IsOnMusic());
  // A stored 2 counts as off, so the toggle that follows turns the switch on and writes 1.
  store.SetInt("MusicOn", 2);
  EXPECT_FALSE(PrefsManager::IsOnMusic());
  PrefsManager::ToggleMusic();
  EXPECT_EQ(store.GetInt("MusicOn"), 1);

  PrefsManager::SetLoftmereId("kept");
  // Clears the store, including the MusicOn just written, but spares the LoftmereId entry.
  PrefsManager::RemovePrefsData();
  EXPECT_THAT(store.All(), ElementsAre(testing::Key("LoftmereId")));
}

TEST_F(ServicesTest, AnalyticsCountersComeDueByTheirKind) {
  auto& sent =
      static_cast<RecordedAnalytics&>(Runtime::Install<AnalyticsService>(std::make_unique<RecordedAnalytics>()));
  const auto play = [&] {
    analytics.SetIfValid(AnalyticsDateType::One, "once");
    analytics.SetIfValid(AnalyticsDateType::Daily, "daily", "renamed");
    analytics.SetIfValid(AnalyticsDateType::DailyCount, "counted");
    AnalyticsManager::LogOnce(Config::FIREBASE_RACE_START, "marked");
  };
  // Nothing is sent while Firebase is off, yet this round uses up "once" and today's "daily", and
  // counts "counted" to 1. The second round therefore sends counted=2. "marked" is not used up by
  // the silent round, so it goes out in the second.
  play();
  Config::SetFirebaseEnabled(true);
  play();
  clock.Advance(TimeSpan::FromMinutes(1));
  // After midnight "daily" is due again, under its other name, and "counted" restarts at 1. "once"
  // stays silent, so its count outlived the reload.
  analytics.LoadAnalyticsData();
  play();
  EXPECT_THAT(sent.events, ElementsAre("counted=2", "marked=1", "renamed=1", "counted=1"));
}

TEST_F(ServicesTest, DamagedAnalyticsCountersAreSkippedAndACountOfAnotherFormIsMended) {
  // The first "a" stays although its time is unreadable, which becomes the zero date, and its type
  // is in lower case. The bare 5, the second "a" and the infinite count are dropped. The text "1"
  // becomes 1, and 2.4 becomes 2.
  store.SetString("SAVE_ANALYTICS_KEY", R"([{"Key":"a","Count":1,"Time":"?","Type":"daily"},5,
      {"Key":"a","Count":9,"Time":"","Type":"One"},{"Key":"b","Count":"1","Time":"","Type":"One"},
      {"Key":"c","Count":"inf","Time":"","Type":"One"},{"Key":"d","Count":2.4,"Time":"","Type":"One"}])");
  analytics.LoadAnalyticsData();
  analytics.SaveAnalyticsData();
  EXPECT_EQ(store.GetString("SAVE_ANALYTICS_KEY"),
            R"([{"Key":"a","Count":1,"Time":"0001-01-01 00:00:00","Type":"Daily"},)"
            R"({"Key":"b","Count":1,"Time":"0001-01-01 00:00:00","Type":"One"},)"
            R"({"Key":"d","Count":2,"Time":"0001-01-01 00:00:00","Type":"One"}])");
}

TEST_F(ServicesTest, Well512GivesThePublishedSequence) {
  Runtime::Install(std::make_unique<Well512>(Well512::State{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
  EXPECT_EQ(Well512::Next(), 2692481146u);
  // Brings the total to 40 draws with the next one, so the index has gone round the 16 words of
  // state more than twice.
  for (int i = 0; i < 38; ++i) Well512::Next();
  EXPECT_EQ(Well512::Next(), 2413009405u);

  std::set<int> seen;
  // Both bounds belong to the range, and a hundred draws make missing one of three values
  // practically impossible.
  for (int i = 0; i < 100; ++i) seen.insert(Util::Rand(-1, 1));
  EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
}

TEST_F(ServicesTest, APreferenceSilencesTheErrorsOfOneCategory) {
  // The key is "LOG" followed by the category's name. Zero stops errors of that category while its
  // notes still appear; a call without a category goes to Default.
  store.SetInt("LOGHttp", 0);
  testing::internal::CaptureStderr();
  Log::e(Log::Category::Http, "silenced");
  Log::i(Log::Category::Http, "noted");
  Log::e(42);
  EXPECT_THAT(
      testing::internal::GetCapturedStderr(),
      testing::AllOf(HasSubstr("[Http] noted"), HasSubstr("[Default] 42"), testing::Not(HasSubstr("silenced"))));
}

}  // namespace
}  // namespace torqlet
