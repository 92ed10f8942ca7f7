/*
 * Counts progress towards one goal and turns it into claimable tiers. AddValue marks the goal
 * complete when the count crosses it; onReward and onAllReward then go through ClaimTier, which
 * moves the goal on and decides whether another tier is due. Nothing here writes the save, so a
 * caller saves after each change.
 */
#include "player/progress/Achievement.h"

#include <stdexcept>

#include "data/Numbers.h"
#include "data/SavedSlice.h"
#include "data/records/Wealth.h"
#include "data/tables/AchievementTable.h"
#include "engine/core/Format.h"
#include "framework/lang/Amount.h"
#include "player/wiring/BadgeManager.h"
#include "player/wiring/MainScreen.h"
#include "player/wiring/PopupArguments.h"
#include "ui/popup/PopupUI.h"

namespace torqlet {

Achievement::Achievement(const JSONObject& saved)
    : Data(AchievementTable::GetData(RequireInt(saved, "ID"))),
      status(EnumFromName<Status>(saved.GetString("Status")).value()) {
  if (!Data) throw std::invalid_argument("no such achievement");
  value = MendCount(saved, "Value", isMended);
  level = MendCount(saved, "Level", isMended);
  // Older saves lack these two.
  if (saved.Has("RewardCount")) RewardCount = MendCount(saved, "RewardCount", isMended);
  if (saved.Has("TotalIncrease")) TotalIncrease = MendCount(saved, "TotalIncrease", isMended);
}

JSONObject Achievement::getSaveData() const {
  return {{"ID", Data->id},
          {"Value", value},
          {"Level", level},
          {"RewardCount", RewardCount},
          {"TotalIncrease", TotalIncrease},
          {"Status", status}};
}

int Achievement::GetGoal() const {
  // With Goal 10, level 2 and TotalIncrease 15 this is 15 + 10 * 3 = 45. The 64-bit level keeps
  // the product from overflowing before it is cut to an int.
  return SaturatedInt(TotalIncrease + Data->Goal * (std::int64_t{level} + 1));
}

float Achievement::GetPercent() const {
  const int goal = GetGoal();
  return goal > 0 ? static_cast<float>(value) / static_cast<float>(goal) : 0;
}

void Achievement::AddValue(int v) {
  // Taken before the count changes, so that only the step across the goal cheers. Later additions
  // just count.
  const bool wasShort = value < GetGoal();
  value = SaturatedSum(value, v);
  if (!wasShort || value < GetGoal()) return;
  status = Status::Complete;
  CheerGoalReached();
}

bool Achievement::onReward() {
  if (status != Status::Complete) return false;
  // Claimed before it is paid, so the status is up to date when PayReward refreshes the badges.
  ClaimTier();
  PayReward(Data->RewardValue);
  return true;
}

std::int64_t Achievement::onAllReward() {
  std::int64_t diamonds = 0;
  for (; status == Status::Complete; ClaimTier()) diamonds += Data->RewardValue;
  return diamonds;
}

// Goal 10, GoalIncrease 5 and a count of 40: the first claim moves the goal from 10 to 5 + 20 =
// 25, the second to 15 + 30 = 45. The count is now short, so two tiers were due.
void Achievement::ClaimTier() {
  const int claimedGoal = GetGoal();
  RewardCount = SaturatedSum(RewardCount, 1);
  level = SaturatedSum(level, 1);
  // RewardCount has already been raised, so the first claim adds one GoalIncrease, the second two.
  TotalIncrease = SaturatedInt(TotalIncrease + std::int64_t{Data->GoalIncrease} * RewardCount);
  // A goal that has stopped growing would pay without end.
  if (value < GetGoal() || GetGoal() <= claimedGoal) status = Status::Progress;
}

// Static, so that the sum of many achievements can be paid with one popup.
void Achievement::PayReward(std::int64_t diamonds) {
  Wealth::Instance().AddDiamond(diamonds);
  BadgeManager::RefreshBadges();
  PopupUI::ShowPopup(
      PopupType::RewardPopup,
      std::make_shared<RewardPopupData>(LangPack::Get("RewardPopupAchievementDesc"), RewardType::Diamond, 0, diamonds));
}

}  // namespace torqlet
