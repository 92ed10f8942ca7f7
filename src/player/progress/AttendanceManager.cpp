/*
 * Records the daily check-in as a time and a claim count, which are loaded and saved as a pair.
 */
#include "player/progress/AttendanceManager.h"

#include "data/Numbers.h"
#include "data/SavedSlice.h"
#include "engine/core/Preferences.h"
#include "framework/Config.h"
#include "player/wiring/BadgeManager.h"

namespace torqlet {

void AttendanceManager::LoadData() {
  m_lastTime.Load();
  m_index = LoadSavedCount(Config::SAVE_ATTENDANCE_INDEX_KEY);
}

void AttendanceManager::SaveData() const {
  m_lastTime.Save();
  Preferences::Instance().SetInt(Config::SAVE_ATTENDANCE_INDEX_KEY, m_index);
}

DateTime AttendanceManager::LastTime() const {
  return m_lastTime.Get();
}

void AttendanceManager::OnReward() {
  // Index() must be read before SetNow, while the claim is still due: a stored 7 then wraps to 0
  // and becomes 1. Afterwards it would give 8.
  m_index = SaturatedSum(Index(), 1);
  m_lastTime.SetNow();
  SaveData();
  BadgeManager::RefreshBadges();
}

}  // namespace torqlet
