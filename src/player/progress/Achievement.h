#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Enum.h"
#include "framework/base/Nullable.h"

namespace torqlet {

class JSONObject;
struct AchievementData;

/// A lifetime goal in endless tiers. The count is never reset; each claim moves the goal on by a growing step.
class Achievement : public Nullable {
 public:
  /// A value was read in another form or out of its range, and brought to the nearest good one (see MendInt).
  bool isMended = false;
  /// `Complete`: a tier can be claimed. `None`: no tier has been reached yet.
  TQ_NESTED_ENUM(Status, Complete, Progress, Reward, None);

  explicit Achievement(std::shared_ptr<const AchievementData> data) : Data(std::move(data)) {}
  /// Throws for a record that is incomplete or names no row.
  explicit Achievement(const JSONObject& saved);

  JSONObject getSaveData() const;

  int GetGoal() const;
  /// May pass 1.
  float GetPercent() const;
  bool isAllComplete() const { return true; }

  void AddValue(int v);
  /// Claims one tier, pays it and shows the reward. The caller saves the achievements.
  bool onReward();
  /// Claims every tier reached and returns their diamonds, which the caller pays.
  std::int64_t onAllReward();

  /// Pays diamonds for claimed tiers and shows them.
  static void PayReward(std::int64_t diamonds);

  std::shared_ptr<const AchievementData> Data;
  Status status = Status::None;
  int value = 0;
  int level = 0;
  int RewardCount = 0;
  int TotalIncrease = 0;

 private:
  void ClaimTier();
};

}  // namespace torqlet
