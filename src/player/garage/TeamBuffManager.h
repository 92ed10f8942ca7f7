#pragma once

#include "data/SavedSlice.h"

#include <memory>
#include <vector>

#include "data/records/TeamBuff.h"
#include "framework/base/ZN_Singleton.h"

namespace torqlet {

/// The player's team buffs, one for each team. Their levels are saved; which are active follows the main scene's
/// line-up.
class TeamBuffManager : public ZN_Singleton<TeamBuffManager> {
 public:
  /// Teams that the save lacks are added at level 0, and saved. Cars bind their team's buff when they are made, so this
  /// comes before any car is loaded.
  void LoadTeamBuffDatas();
  /// The saved slice as the loader reads it, changing nothing else (see SliceTrial).
  static std::vector<std::shared_ptr<TeamBuff>> ReadSavedTeamBuffs(SavedGame& from);
  void SaveTeamBuffDatas() const;

  std::shared_ptr<TeamBuff> GetTeamBuff(int teamID) const;
  std::vector<std::shared_ptr<TeamBuff>> GetActiveTeamBuffs() const;
  /// The team's skill as it stands, whatever `cnt` is; none while inactive.
  std::shared_ptr<const Skill> GetTeamBuffSkill(int teamID, int cnt) const;

  /// Tells a team's buff how many of its cars race.
  void ProcessingData(int teamID, int cnt);
  /// Makes all inactive.
  void Clear();

  /// Raises a level that has been paid for, saves, and has the main screen apply it. False when it cannot rise.
  bool OnEnchantTeamBuff(int teamID);

 private:
  std::vector<std::shared_ptr<TeamBuff>> m_teamBuffs;
};

}  // namespace torqlet
