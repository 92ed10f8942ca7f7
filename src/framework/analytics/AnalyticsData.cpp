/*
 * Turns one event counter into a saved object and back, decides whether its event is due, and
 * counts it. The type picks the rule in both isValid and Set, and both compare the calendar day of
 * the last count with today.
 */
#include "framework/analytics/AnalyticsData.h"

#include <limits>
#include <stdexcept>

#include "framework/formats/SavedNumbers.h"
#include "framework/util/Parsing.h"

namespace torqlet {
namespace {

template <class T>
const T* Member(const JSONObject& object, std::string_view name) {
  const JsonValue* value = object.Get(name);
  return value ? value->As<T>() : nullptr;
}

}  // namespace

AnalyticsData::AnalyticsData(AnalyticsDateType type, std::string key, int count)
    : Type(type), Key(std::move(key)), Count(count) {}

std::optional<AnalyticsData> AnalyticsData::FromSaveData(const JSONObject& saved) {
  bool isMended = false;
  return FromSaveData(saved, isMended);
}

std::optional<AnalyticsData> AnalyticsData::FromSaveData(const JSONObject& saved, bool& isMended) {
  const auto type = Util::TryParse<AnalyticsDateType>(saved.GetString("Type", ""));
  const auto* key = Member<std::string>(saved, "Key");
  const auto* time = Member<std::string>(saved, "Time");
  if (!type || !key || !time) return std::nullopt;
  int count = 0;
  try {
    // MendCount throws when the count can't be used at all, and the whole record is then dropped.
    // A count that it could mend is kept and reported through isMended.
    count = MendCount(saved, "Count", isMended);
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
  AnalyticsData data(*type, *key, count);
  // An unreadable time becomes the earliest date, so the key and count survive it.
  data.Time = DateTime::Parse(*time).value_or(DateTime::MinValue());
  return data;
}

JSONObject AnalyticsData::getSaveData() const {
  return {{"Key", Key}, {"Count", Count}, {"Time", Time}, {"Type", Type}};
}

// A One event is due while its count is 0 or less, and a Daily one when its last time lies before
// today's midnight. A DailyCount event is due every time.
bool AnalyticsData::isValid() const {
  if (Type == AnalyticsDateType::One) return Count <= 0;
  return Type != AnalyticsDateType::Daily || DateTime::Today() > PinnedToNow(Time);
}

void AnalyticsData::Set() {
  // This must be worked out before Time is overwritten below. A daily count of 7 from yesterday
  // becomes 1, while one from today becomes 8.
  const bool restarts = Type == AnalyticsDateType::DailyCount && PinnedToNow(Time).Date() < DateTime::Today();
  // A count mended to the largest that it can hold stays there.
  Count = restarts ? 1 : Count + (Count < std::numeric_limits<int>::max() ? 1 : 0);
  Time = DateTime::Now();
}

}  // namespace torqlet
