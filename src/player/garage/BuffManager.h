#pragma once

#include "data/SavedSlice.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "data/records/BuffList.h"
#include "framework/base/ZN_Singleton.h"

namespace torqlet {

enum class TimeBuffType : std::int32_t;

/// The player's permanent upgrades, one for each row of the table. It also holds the timed boosts still while the
/// player is away in a time attack.
class BuffManager : public ZN_Singleton<BuffManager> {
 public:
  /// Upgrades that the save lacks are added at level 0, and saved.
  void LoadBuffDatas();
  /// The saved slice as the loader reads it, changing nothing else (see SliceTrial).
  static BuffList ReadSavedBuffs(SavedGame& from);
  void SaveBuffDatas() const;
  std::string GetJsonSaveData() const { return m_buffs.GetJsonSaveData(); }

  const BuffList::List& Buffs() const { return m_buffs.Buffs(); }
  std::shared_ptr<Buff> GetBuff(SkillType type) const { return m_buffs.GetBuff(type); }
  BuffList::List GetBuffList(UpgradeTab tab) const;

  /// Notes how long each running boost has left.
  void SetBuffRemainTime();
  /// Restarts the boosts with the times noted, and forgets those.
  void AdFinishBuffTime();

 private:
  BuffList m_buffs;
  std::map<TimeBuffType, double> m_buffRemainTimeDict;
};

}  // namespace torqlet
