#pragma once

#include <string_view>
#include <vector>

#include "data/Numbers.h"
#include "framework/tables/Table.h"

namespace torqlet {

/// A floor of the time-attack league. Floors are numbered from 1 without gaps.
struct TimeAttackLeagueData : KWEntity {
  int TimeAttackTrackID = 0;
  float ElementalResistance = 0;
  int Next = 0;
  /// The laps that each car of the relay drives.
  std::vector<int> TrackGoalCounts;
  /// The seconds to beat, and the pool won, for each grade.
  std::vector<float> GoalTimes;
  std::vector<int> RewardPoolIDs;

  static constexpr int kFailedGrade = -1;

  int TotalLapCount() const;
  /// 0 past the end of the list.
  float GetGoalTimeSec(int index) const { return ElementOrZero(GoalTimes, index); }
  int GetTrackGoalCount(int index) const { return ElementOrZero(TrackGoalCounts, index); }
  /// The last grade whose goal time `sec` does not exceed, or kFailedGrade.
  int CheckSuccessGrade(float sec) const;

 protected:
  void setDatas(const JSONObject& data) override;
};

struct TimeAttackLeagueTable : Table<TimeAttackLeagueTable, TimeAttackLeagueData> {
  static constexpr std::string_view tableName = "TimeAttackLeague";

  /// The top floor; none before the table is loaded.
  static RowPtr LastTimeAttackLeagueData();
};

}  // namespace torqlet
