#pragma once

#include "data/SavedSlice.h"

#include <memory>
#include <optional>
#include <vector>

#include "data/Types.h"
#include "framework/base/ZN_Singleton.h"
#include "player/progress/Achievement.h"

namespace torqlet {

/// Owns one Achievement for each row of the table and passes the game's events on to them.
class AchievementManager : public ZN_Singleton<AchievementManager> {
 public:
  void loadAchievements();
  /// The saved slice as the loader reads it, changing nothing else (see SliceTrial); none when there is nothing to go
  /// on.
  static std::optional<std::vector<std::shared_ptr<Achievement>>> ReadSavedAchievements(SavedGame& from);
  void saveAchievements() const;

  const std::vector<std::shared_ptr<Achievement>>& Datas() const { return m_achievements; }

  /// Those that can be claimed, then the rest, each by id. They are saved in this order too.
  void SortClaimableFirst();

  /// `targetID` names what the event was about: a car, a track, a team.
  void AddAchievementValue(AchievementType type, int value, int targetID = 0);
  /// A tier can be claimed.
  bool IsRewardAchievement() const;
  /// Claims every tier reached, and pays and shows the sum.
  void OnAllRewardAchievements();

 private:
  bool IsListed(int id) const;

  std::vector<std::shared_ptr<Achievement>> m_achievements;
};

}  // namespace torqlet
