#pragma once

#include "data/SavedSlice.h"

#include <memory>
#include <set>
#include <vector>

#include "data/records/TimeAttackLeagueStorage.h"
#include "data/tables/TimeAttackLeagueTable.h"
#include "engine/core/DateTime.h"
#include "framework/Config.h"
#include "framework/base/ZN_Singleton.h"

namespace torqlet {

/// What the player has done in the time-attack league today: a result for each floor entered, and the kinds of car that
/// completed floors have used up. All of it is cleared at the first check on a later day.
class TimeAttackLeagueManager : public ZN_Singleton<TimeAttackLeagueManager> {
 public:
  void LoadTimeAttackData();
  /// The saved slice as the loader reads it, changing nothing else (see SliceTrial).
  static std::vector<std::shared_ptr<TimeAttackLeagueStorage>> ReadSavedLeague(SavedGame& from);
  /// Also runs CheckReset when a time is saved.
  void LoadLastEnterTime();
  void SaveTimeAttackData() const;
  void SaveLastEnterTime() const;

  /// Pinned (PassedTime::Get).
  DateTime LastEnterTime() const { return m_lastEnterTime.Get(); }
  void EnterTimeAttack();
  /// On a later day than the last entry, clears the league and the count of resets bought.
  void CheckReset();
  void Reset();

  /// Replaces the floor's earlier result, if any.
  void Add(std::shared_ptr<TimeAttackLeagueStorage> record);
  /// Ignores a floor without a result, as after a reset during the race.
  void Finish(int floorId, int grade, CommonMissionStatus status);

  /// Locks the kinds of car that have completed a floor. ValidCar answers from the last such count.
  void CalculateValidCars();
  bool ValidCar(int carId) const { return !m_unvalidCarIds.contains(carId); }

  /// The highest completed floor; 0 for none.
  int GetCompleteLastFloorID() const;
  TimeAttackLeagueTable::RowPtr GetCompleteLastFloorData() const;
  /// The floor to race next; none once the top floor is complete.
  TimeAttackLeagueTable::RowPtr GetProgressFloorData() const;

 private:
  void Store(std::shared_ptr<TimeAttackLeagueStorage> record);

  std::vector<std::shared_ptr<TimeAttackLeagueStorage>> m_timeAttacks;
  std::set<int> m_unvalidCarIds;
  PassedTime m_lastEnterTime{Config::SVAE_TIME_ATTACK_LEAGUT_LAST_ENTER_TIME_KEY};
};

}  // namespace torqlet
