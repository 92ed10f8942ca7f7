/*
 * Looks up the next step of the upgrade curve, reports upgrades to both progress managers and
 * rounds prices.
 */
#include "data/records/Enchantable.h"

#include <limits>

#include "data/Numbers.h"
#include "player/progress/AchievementManager.h"
#include "player/progress/QuestManager.h"

namespace torqlet {

EnchantTable::RowPtr EnchantDataAfter(int level) {
  // At the largest int, level + 1 would overflow, so that level has no next row.
  return level < std::numeric_limits<int>::max() ? EnchantTable::GetData(level + 1) : nullptr;
}

void ReportUpgrade(QuestType quest, AchievementType achievement, int id) {
  QuestManager::Instance().AddQuestValue(quest, 1, id);
  AchievementManager::Instance().AddAchievementValue(achievement, 1, id);
}

int Enchantable::RoundedPrice(std::int64_t price) {
  // The cast can shift large prices: 16777217 becomes 16777216.
  return FloorToInt(static_cast<float>(price));
}

}  // namespace torqlet
