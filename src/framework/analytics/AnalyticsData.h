#pragma once

#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"
#include "framework/base/Nullable.h"
#include "framework/formats/JSONObject.h"

namespace torqlet {

/// Once per install, once per calendar day, or every time with a count that restarts each day.
TQ_ENUM(AnalyticsDateType, One, Daily, DailyCount);

/// How often one analytics event has been counted, and when last.
struct AnalyticsData : Nullable {
  AnalyticsData(AnalyticsDateType type, std::string key, int count);

  /// Nothing when a member is missing or of the wrong kind.
  static std::optional<AnalyticsData> FromSaveData(const JSONObject& saved);
  /// The same, setting `isMended` when the count had to be brought to the nearest whole one (MendCount).
  static std::optional<AnalyticsData> FromSaveData(const JSONObject& saved, bool& isMended);
  JSONObject getSaveData() const;

  /// Whether the event is due.
  bool isValid() const;
  /// Counts it.
  void Set();

  AnalyticsDateType Type;
  std::string Key;
  int Count;
  DateTime Time = DateTime::Now();
};

}  // namespace torqlet
