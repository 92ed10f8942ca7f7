/*
 * Asks the managers of achievements, attendance, records and messages, and the saved time attack
 * flags, whether something is waiting, and switches the matching dots. Refresh gathers the answers
 * for the drop-down menu's dot. Calling one of the single refreshes alone leaves that dot as it
 * was.
 */
#include "player/wiring/BadgeManager.h"

#include "engine/core/Preferences.h"
#include "engine/scene/Bind.h"
#include "framework/Config.h"
#include "player/online/MessageManager.h"
#include "player/progress/AchievementManager.h"
#include "player/progress/AttendanceManager.h"
#include "player/progress/RecordManager.h"

namespace torqlet {
namespace {

bool ShowDot(SceneObject* dot, bool isDue) {
  // A scene may lack the dot, yet the answer is still returned, so the drop-down menu's dot counts
  // it.
  if (dot) dot->SetActive(isDue);
  return isDue;
}

}  // namespace

TQ_BIND(BadgeManager, m_dropDownBadge, m_achievementBadge, m_attendanceBadge, m_carGuideBadge, m_messageBadge,
        m_timeAttackBadge, m_trackBadge, m_shopBadge, m_pvpBadge);

void BadgeManager::RefreshBadges() {
  if (BadgeManager* badges = Find()) badges->Refresh();
}

void BadgeManager::Refresh() {
  bool isAnyDue = RefreshAchievementBadge();
  // The |= runs each refresh even after one was due; a short-circuiting || would leave the later
  // dots stale.
  isAnyDue |= RefreshAttendanceBadge();
  isAnyDue |= RefreshCarGuideBadge();
  isAnyDue |= RefreshMessageBadge();
  isAnyDue |= RefreshTimeAttackBadge();
  ShowDot(m_dropDownBadge, isAnyDue);
}

bool BadgeManager::RefreshAchievementBadge() {
  return ShowDot(m_achievementBadge, AchievementManager::Instance().IsRewardAchievement());
}

bool BadgeManager::RefreshAttendanceBadge() {
  return ShowDot(m_attendanceBadge, AttendanceManager::Instance().Valid());
}

bool BadgeManager::RefreshCarGuideBadge() {
  return ShowDot(m_carGuideBadge, RecordManager::Instance().ValidRewardCollectCar());
}

bool BadgeManager::RefreshMessageBadge() {
  return ShowDot(m_messageBadge, MessageManager::Instance().isNew());
}

bool BadgeManager::RefreshTimeAttackBadge() {
  const auto& preferences = Preferences::Instance();
  // Due from the moment the time attack is open until the enter flag is set: 1 and 0 show the dot,
  // 1 and 1 hide it.
  return ShowDot(m_timeAttackBadge, preferences.GetInt(Config::SAVE_TIME_ATTACK_OPEN_KEY) != 0 &&
                                        preferences.GetInt(Config::SAVE_TIME_ATTACK_ENTER_KEY) == 0);
}

bool BadgeManager::RefreshPvpBadge() {
  return ShowDot(m_pvpBadge, false);
}

}  // namespace torqlet
