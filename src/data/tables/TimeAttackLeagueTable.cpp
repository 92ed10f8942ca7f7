/*
 * Loads the floors of the league, grades a finished time against a floor's goals and finds the
 * floor with the highest id.
 */
#include "data/tables/TimeAttackLeagueTable.h"

#include <algorithm>
#include <numeric>

#include "framework/tables/Cells.h"

namespace torqlet {

void TimeAttackLeagueData::setDatas(const JSONObject& data) {
  TimeAttackTrackID = data.GetInt("TimeAttackTrackID");
  ElementalResistance = data.GetFloat("ElementalResistance");
  Next = data.GetInt("Next");
  TrackGoalCounts = Cells::Ints(data, "TrackGoalCounts");
  GoalTimes = Cells::Floats(data, "GoalTimes");
  RewardPoolIDs = Cells::Ints(data, "RewardPoolIDs");
}

int TimeAttackLeagueData::TotalLapCount() const {
  return std::accumulate(TrackGoalCounts.begin(), TrackGoalCounts.end(), 0);
}

int TimeAttackLeagueData::CheckSuccessGrade(float sec) const {
  int grade = kFailedGrade;
  for (int i = 0; i < std::ssize(GoalTimes); ++i) {
    // There is no break, so the last match wins. With goals 60, 50 and 40, a time of 45 passes 0
    // and 1 and gives 1; exactly 40 gives 2.
    if (sec <= GoalTimes[i]) grade = i;
  }
  return grade;
}

TimeAttackLeagueTable::RowPtr TimeAttackLeagueTable::LastTimeAttackLeagueData() {
  // An empty table has no largest element to dereference, hence the test first.
  return Datas().empty() ? nullptr : *std::ranges::max_element(Datas(), {}, &TimeAttackLeagueData::id);
}

}  // namespace torqlet
