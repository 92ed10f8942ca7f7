/*
 * Holds the list of achievements, feeds events to them and saves them as a whole. loadAchievements
 * must come first: it joins the saved records with fresh ones for the remaining table rows, and
 * until then events and claims find nothing. Claims made through a single achievement need a call
 * to saveAchievements afterwards.
 */
#include "player/progress/AchievementManager.h"

#include <algorithm>
#include <stdexcept>

#include "data/Numbers.h"
#include "data/SavedSlice.h"
#include "data/tables/AchievementTable.h"
#include "framework/Config.h"
#include "player/wiring/BadgeManager.h"

namespace torqlet {

std::optional<std::vector<std::shared_ptr<Achievement>>> AchievementManager::ReadSavedAchievements(SavedGame& from) {
  std::vector<std::shared_ptr<Achievement>> achievements;
  const bool isSaved = from.List(Config::SAVE_ACHIEVEMENTS_KEY, [&](const JSONObject& entry) {
    auto achievement = std::make_shared<Achievement>(entry);
    const int id = achievement->Data->id;
    const bool isRepeated =
        std::ranges::any_of(achievements, [id](const auto& earlier) { return earlier->Data->id == id; });
    // Two records of one row would both count the same events and both pay.
    if (isRepeated) throw std::invalid_argument("repeated achievement");
    if (achievement->isMended) from.KeepMended(Config::SAVE_ACHIEVEMENTS_KEY, "an achievement with a mended count");
    achievements.push_back(std::move(achievement));
  });
  // None is told apart from an empty list, since loadAchievements writes at once only when nothing
  // was saved.
  return isSaved ? std::optional(std::move(achievements)) : std::nullopt;
}

void AchievementManager::loadAchievements() {
  const auto saved = ReadSavedAchievements(SavedGame::Store());
  const bool isSaved = saved.has_value();
  m_achievements = saved.value_or(std::vector<std::shared_ptr<Achievement>>());
  for (const auto& row : AchievementTable::Datas()) {
    // A row without a record, such as one added to the table since the save, starts from zero. It
    // reaches the save with the next write, and until then is simply made again at each load.
    if (!IsListed(row->id)) m_achievements.push_back(std::make_shared<Achievement>(row));
  }
  if (!isSaved) saveAchievements();
}

void AchievementManager::saveAchievements() const {
  SaveList(Config::SAVE_ACHIEVEMENTS_KEY, m_achievements);
}

bool AchievementManager::IsListed(int id) const {
  return std::ranges::any_of(m_achievements, [id](const auto& achievement) { return achievement->Data->id == id; });
}

void AchievementManager::SortClaimableFirst() {
  std::ranges::sort(m_achievements, {}, [](const auto& achievement) {
    // False sorts before true, so a complete achievement with id 7 comes before an unfinished one
    // with id 3.
    return std::pair(achievement->status != Achievement::Status::Complete, achievement->Data->id);
  });
}

void AchievementManager::AddAchievementValue(AchievementType type, int value, int targetID) {
  for (const auto& achievement : m_achievements) {
    const AchievementData& row = *achievement->Data;
    // A row with TargetID 0 counts the event for any target, one with TargetID 12 only when
    // targetID is 12. Several rows may match one event.
    if (row.Type == type && (row.TargetID <= 0 || row.TargetID == targetID)) achievement->AddValue(value);
  }
  saveAchievements();
  BadgeManager::RefreshBadges();
}

bool AchievementManager::IsRewardAchievement() const {
  return std::ranges::count(m_achievements, Achievement::Status::Complete, &Achievement::status) > 0;
}

void AchievementManager::OnAllRewardAchievements() {
  std::int64_t diamonds = 0;
  for (const auto& achievement : m_achievements) diamonds = SaturatedSum(diamonds, achievement->onAllReward());
  // The tiers are saved as claimed before the sum is paid. The other way round, a stop in between
  // could leave paid tiers claimable again.
  saveAchievements();
  Achievement::PayReward(diamonds);
}

}  // namespace torqlet
