#pragma once

#include <vector>

#include "data/Types.h"
#include "framework/base/Nullable.h"
#include "framework/formats/JSONObject.h"

namespace torqlet {

/// Today's result on one floor of the time-attack league.
class TimeAttackLeagueStorage : public Nullable {
 public:
  /// A value was read in another form or out of its range, and brought to the nearest good one (see MendInt).
  bool isMended = false;
  TimeAttackLeagueStorage(int floorId, CommonMissionStatus status, std::vector<int> carIds);
  explicit TimeAttackLeagueStorage(const JSONObject& dict);

  int id;
  /// -1 until one is reached.
  int GoalGrade = -1;
  CommonMissionStatus Status;
  /// The kinds of car that raced the floor.
  std::vector<int> UserCarIds;

  void Finish(int successGrade, CommonMissionStatus status);

  JSONObject getSaveData() const;
};

}  // namespace torqlet
