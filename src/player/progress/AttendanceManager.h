#pragma once

#include "data/SavedSlice.h"
#include "engine/core/DateTime.h"
#include "framework/Config.h"
#include "framework/base/ZN_Singleton.h"

namespace torqlet {

/// The daily check-in: one claim a calendar day, in a cycle of seven. A missed day costs nothing.
class AttendanceManager : public ZN_Singleton<AttendanceManager> {
 public:
  static constexpr int kCycleDays = 7;

  void LoadData();
  void SaveData() const;

  /// A claim is due.
  bool Valid() const { return LastTime().Date() != DateTime::Today(); }
  /// Moved to now, and saved so, when the clock was set back before it.
  DateTime LastTime() const;
  /// The claims made in this cycle, which is also the day to claim next. It is 7 only for the rest of the seventh day.
  int Index() const { return Valid() ? m_index % kCycleDays : m_index; }
  void SetIndex(int index) { m_index = index; }

  /// Records today's claim. The caller grants the reward.
  void OnReward();

 private:
  PassedTime m_lastTime{Config::SAVE_ATTENDANCE_KEY};
  int m_index = 0;
};

}  // namespace torqlet
