#include "player/progress/AttendanceManager.h"

#include "data/Numbers.h"
#include "data/SavedSlice.h"
#include "engine/core/Preferences.h"
#include "framework/Config.h"
#include "player/wiring/BadgeManager.h"

namespace torqlet {

void AttendanceManager::LoadData() {
  m_lastTime = LoadPassedTime(Config::SAVE_ATTENDANCE_KEY);
  m_index = LoadSavedCount(Config::SAVE_ATTENDANCE_INDEX_KEY);
}

void AttendanceManager::SaveData() const {
  SaveTime(Config::SAVE_ATTENDANCE_KEY, m_lastTime);
  Preferences::Instance().SetInt(Config::SAVE_ATTENDANCE_INDEX_KEY, m_index);
}

DateTime AttendanceManager::LastTime() const {
  if (PinToNow(m_lastTime)) SaveData();
  return m_lastTime;
}

void AttendanceManager::OnReward() {
  m_index = SaturatedSum(Index(), 1);
  m_lastTime = DateTime::Now();
  SaveData();
  BadgeManager::RefreshBadges();
}

}  // namespace torqlet
