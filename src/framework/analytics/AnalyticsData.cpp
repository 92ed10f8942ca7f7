#include "framework/analytics/AnalyticsData.h"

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
  const auto type = Util::TryParse<AnalyticsDateType>(saved.GetString("Type", ""));
  const auto* key = Member<std::string>(saved, "Key");
  const auto* time = Member<std::string>(saved, "Time");
  if (!type || !key || !time || !Member<std::int64_t>(saved, "Count")) return std::nullopt;
  AnalyticsData data(*type, *key, saved.GetInt("Count"));
  data.Time = DateTime::Parse(*time).value_or(DateTime::MinValue());
  return data;
}

JSONObject AnalyticsData::getSaveData() const {
  return {{"Key", Key}, {"Count", Count}, {"Time", Time}, {"Type", Type}};
}

bool AnalyticsData::isValid() const {
  if (Type == AnalyticsDateType::One) return Count <= 0;
  return Type != AnalyticsDateType::Daily || DateTime::Today() > PinnedToNow(Time);
}

void AnalyticsData::Set() {
  const bool restarts = Type == AnalyticsDateType::DailyCount && PinnedToNow(Time).Date() < DateTime::Today();
  Count = restarts ? 1 : Count + 1;
  Time = DateTime::Now();
}

}  // namespace torqlet
