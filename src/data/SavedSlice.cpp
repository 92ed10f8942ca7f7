#include "data/SavedSlice.h"

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"

namespace torqlet {
namespace {

bool IsAbsent(std::string_view key) {
  const Preferences::Value* value = Preferences::Instance().Find(key);
  return !value || *value == Preferences::Value(std::string());
}

bool TryRead(std::string_view key, const Action& read) {
  try {
    read();
    return true;
  } catch (const std::exception& error) {
    KeepDamagedSlice(key, error.what());
    return false;
  }
}

}  // namespace

void KeepDamagedSlice(std::string_view key, std::string_view reason) {
  if (IsAbsent(key)) return;
  const std::string copyKey = Format("{0}{1}", key, kDamagedSuffix);
  Log::Warning("The saved {} is damaged ({}); it is kept as {}", key, reason, copyKey);
  Preferences& store = Preferences::Instance();
  store.Set(copyKey, *store.Find(key));
}

bool LoadSavedList(std::string_view key, const std::function<void(const JSONObject&)>& read) {
  const JsonValue saved = JSONObject::Deserialize(Preferences::Instance().GetString(key));
  const JsonList* list = saved.As<JsonList>();
  const std::vector<JSONObject> entries = saved.Objects();
  if (!list || list->size() != entries.size()) KeepDamagedSlice(key, "not a list of objects");

  bool isAnyRead = false;
  for (const JSONObject& entry : entries) isAnyRead |= TryRead(key, [&] { read(entry); });
  return isAnyRead || (list && list->empty());
}

void LoadSavedObject(std::string_view key, const std::function<void(const JSONObject&, const std::string&)>& read) {
  const JSONObject saved(Preferences::Instance().GetString(key));
  if (!saved.HasData()) KeepDamagedSlice(key, "not an object");
  for (const JsonMember& member : saved.Data()) TryRead(key, [&] { read(saved, member.first); });
}

int LoadSavedCount(std::string_view key, int fallback) {
  const int count = Preferences::Instance().GetInt(key, -1);
  if (count >= 0) return count;
  KeepDamagedSlice(key, "not a count");
  return fallback;
}

DateTime LoadSavedTime(std::string_view key, DateTime whenAbsent) {
  if (IsAbsent(key)) return whenAbsent;
  const auto time = DateTime::Parse(Preferences::Instance().GetString(key));
  if (!time) KeepDamagedSlice(key, "not a date-time");
  return time.value_or(DateTime::MinValue());
}

void SaveTime(std::string_view key, DateTime time) {
  Preferences::Instance().SetString(key, time.ToString());
}

void SaveJson(std::string_view key, const JsonValue& value) {
  Preferences::Instance().SetString(key, JSONObject::Serialize(value));
}

int RequireInt(const JSONObject& record, std::string_view name) {
  const JsonValue* value = record.Get(name);
  const auto* number = value ? value->As<std::int64_t>() : nullptr;
  if (!number) throw std::invalid_argument(Format("\"{0}\" is not a whole number", name));
  return static_cast<int>(*number);
}

int RequireCount(const JSONObject& record, std::string_view name) {
  const int count = RequireInt(record, name);
  if (count < 0) throw std::invalid_argument(Format("\"{0}\" is negative", name));
  return count;
}

JSONObject RequireObject(const JSONObject& record, std::string_view name) {
  const std::optional<JSONObject> object = record.GetJSONObject(name);
  if (!object) throw std::invalid_argument(Format("\"{0}\" is not an object", name));
  return *object;
}

}  // namespace torqlet
