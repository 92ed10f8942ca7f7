#pragma once

#include <string_view>
#include <vector>

#include "framework/analytics/AnalyticsData.h"
#include "framework/base/ZN_Singleton.h"

namespace torqlet {

/// Sends usage events while the analytics switch is on, and keeps the saved counters of those that go out once per
/// install, once a day or with a daily count. The counters count whether the switch is on or not.
class AnalyticsManager : public ZN_Singleton<AnalyticsManager> {
 public:
  /// An event without a counter.
  static void LogEvent(std::string_view name, int percent = 1);
  /// Logs the event the first time the switch is on, and notes that under the preference `markerKey`.
  static void LogOnce(std::string_view markerKey, std::string_view name);

  /// Whether the event is due.
  bool isValid(std::string_view key) const;
  /// Counts the event, due or not, logs it under `analyticsKey` or else its key, and saves.
  void Set(AnalyticsDateType type, std::string_view key, std::string_view analyticsKey = {});
  void SetIfValid(AnalyticsDateType type, std::string_view key, std::string_view analyticsKey = {});

  void LoadAnalyticsData();
  void SaveAnalyticsData() const;

  const std::vector<AnalyticsData>& Data() const { return m_dict; }

 private:
  std::vector<AnalyticsData> m_dict;
};

}  // namespace torqlet
