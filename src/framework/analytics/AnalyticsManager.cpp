/*
 * Keeps the counters in one list that is searched by key. SetIfValid asks isValid and then goes
 * through Set, which counts, logs and saves in that order. LoadAnalyticsData replaces the list
 * with what the preferences hold, so counts not yet saved would be lost by it.
 */
#include "framework/analytics/AnalyticsManager.h"

#include <algorithm>

#include "engine/core/Preferences.h"
#include "engine/platform/services/AnalyticsService.h"
#include "framework/Config.h"

namespace torqlet {
namespace {

// The pointer leads into the vector itself, so it holds only until the list next grows or is
// cleared.
auto* FindCounter(auto& counters, std::string_view key) {
  const auto counter = std::ranges::find(counters, key, &AnalyticsData::Key);
  return counter == counters.end() ? nullptr : &*counter;
}

}  // namespace

void AnalyticsManager::LogEvent(std::string_view name, int percent) {
  if (Config::IsFirebaseEnabled()) AnalyticsService::Instance().LogEvent(name, "percent", percent);
}

void AnalyticsManager::LogOnce(std::string_view markerKey, std::string_view name) {
  Preferences& preferences = Preferences::Instance();
  // While the switch is off the marker stays unset, so a later call can still send the event.
  if (!Config::IsFirebaseEnabled() || preferences.GetInt(markerKey) == 1) return;
  preferences.SetInt(markerKey, 1);
  LogEvent(name);
}

// A key without a counter has never been counted, and is therefore due.
bool AnalyticsManager::isValid(std::string_view key) const {
  const AnalyticsData* counter = FindCounter(m_dict, key);
  return !counter || counter->isValid();
}

void AnalyticsManager::Set(AnalyticsDateType type, std::string_view key, std::string_view analyticsKey) {
  AnalyticsData* counter = FindCounter(m_dict, key);
  // The new counter starts at 0 because Set below adds the first count. The type given here
  // matters only for a new counter's own rule; an existing one keeps its type.
  if (!counter) counter = &m_dict.emplace_back(type, std::string(key), 0);
  counter->Set();
  // A daily count sends its running number, so the third time in a day sends 3. Other types send
  // 1.
  LogEvent(analyticsKey.empty() ? key : analyticsKey, type == AnalyticsDateType::DailyCount ? counter->Count : 1);
  SaveAnalyticsData();
}

void AnalyticsManager::SetIfValid(AnalyticsDateType type, std::string_view key, std::string_view analyticsKey) {
  if (isValid(key)) Set(type, key, analyticsKey);
}

void AnalyticsManager::LoadAnalyticsData() {
  m_dict.clear();
  const std::string text = Preferences::Instance().GetString(Config::SAVE_ANALYTICS_KEY);
  for (const JSONObject& saved : JSONObject::Deserialize(text).Objects()) {
    const auto counter = AnalyticsData::FromSaveData(saved);
    // Of records with the same key the first is kept, since a search by key would not get past it.
    if (counter && !FindCounter(m_dict, counter->Key)) m_dict.push_back(*counter);
  }
}

void AnalyticsManager::SaveAnalyticsData() const {
  JsonList saved;
  for (const AnalyticsData& counter : m_dict) saved.push_back(counter.getSaveData());
  Preferences::Instance().SetString(Config::SAVE_ANALYTICS_KEY, JSONObject::Serialize(saved));
}

}  // namespace torqlet
