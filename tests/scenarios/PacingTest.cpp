#include <gmock/gmock.h>

#include "tools/pacing/Career.h"
#include "tools/pacing/Targets.h"

namespace torqlet::pacing {
namespace {

TEST(Pacing, TheFirstMinutesBringAMergeALapAndTwoLevels) {
  Journal journal;
  PlayCareer({}, {.firstDayMinutes = 4, .laterDays = 0}, journal);

  for (const Verdict& verdict : JudgeOpening(journal)) {
    EXPECT_TRUE(verdict.isMet) << verdict.target << ": " << verdict.measured;
  }
  EXPECT_GE(journal.curve.back().questsDone, 10) << "the quests that teach the game follow each other at once";
  EXPECT_THAT(journal.mishaps, testing::IsEmpty());
  EXPECT_THAT(journal.problems, testing::IsEmpty());
}

// Far enough for a racer, a team and a track slot to be upgraded: a kind of quest that the bot cannot do stays current.
TEST(Pacing, TheFirstDayDoesEveryKindOfQuestThatItMeets) {
  Journal journal;
  PlayCareer({}, {.firstDayMinutes = 100, .laterDays = 0}, journal);

  ASSERT_GE(journal.questKinds.size(), 40U);
  for (const auto& [id, kind] : journal.questKinds) {
    EXPECT_TRUE(journal.TimeOf("first quest of the kind " + kind)) << "quest " << id << ", " << kind << ", is not done";
  }
  EXPECT_THAT(journal.problems, testing::IsEmpty());
}

}  // namespace
}  // namespace torqlet::pacing
