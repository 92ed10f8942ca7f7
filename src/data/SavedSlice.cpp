/*
 * Reads and writes single values of the saved game by key, and sets damaged ones aside. Every read
 * of SavedGame goes through Find, which picks the store or the values on trial, so the same
 * readers serve both. A reader that meets damage reports it to KeepDamaged and goes on with a
 * fallback or with the entries that are left. The Require functions instead throw, and TryRead
 * turns that into damage of the slice.
 */
#include "data/SavedSlice.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Runtime.h"
#include "engine/core/Strings.h"

namespace torqlet {
SavedGame& SavedGame::Store() {
  return Runtime::Get<SavedGame>();
}

const Preferences::Value* SavedGame::Find(std::string_view key) const {
  if (!m_trial) return Preferences::Instance().Find(key);
  const auto found = m_trial->find(key);
  return found == m_trial->end() ? nullptr : &found->second;
}

bool SavedGame::IsAbsent(std::string_view key) const {
  const Preferences::Value* value = Find(key);
  // A saved number is never equal to an empty text, so a saved 0 counts as present.
  return !value || *value == Preferences::Value(std::string());
}

bool SavedGame::TryRead(std::string_view key, const std::function<void()>& read) {
  try {
    read();
    return true;
  } catch (const std::exception& error) {
    KeepDamaged(key, error.what());
    return false;
  }
}

std::string SavedGame::Text(std::string_view key) const {
  // std::get_if gives null for a null pointer as well as for another kind, so an absent key needs
  // no test of its own.
  const auto* text = std::get_if<std::string>(Find(key));
  return text ? *text : std::string();
}

int SavedGame::Int(std::string_view key, int fallback) const {
  const int* value = std::get_if<int>(Find(key));
  return value ? *value : fallback;
}

void SavedGame::KeepMended(std::string_view key, std::string_view reason) {
  if (!m_trial) KeepDamaged(key, reason);
}

void SavedGame::KeepDamaged(std::string_view key, std::string_view reason) {
  if (IsAbsent(key)) return;
  if (m_trial) {
    // Several bad entries of one slice each report it, but its key is listed once.
    if (std::ranges::find(damaged, key) == damaged.end()) damaged.emplace_back(key);
    return;
  }
  const std::string copyKey = Format("{0}{1}", key, kDamagedSuffix);
  Log::Warning("The saved {} is damaged ({}); it is kept as {}", key, reason, copyKey);
  Preferences& store = Preferences::Instance();
  // Find cannot give null here, as IsAbsent has already ruled out a missing key.
  store.Set(copyKey, *store.Find(key));
}

bool SavedGame::List(std::string_view key, const std::function<void(const JSONObject&)>& read) {
  const JsonValue saved = JSONObject::Deserialize(Text(key));
  const JsonList* list = saved.As<JsonList>();
  const std::vector<JSONObject> entries = saved.Objects();
  // A list of three values with a number among them gives only two objects, so the sizes differ.
  // An absent slice gets here too, and KeepDamaged ignores it.
  if (!list || list->size() != entries.size()) KeepDamaged(key, "not a list of objects");

  bool isAnyRead = false;
  // `|=` does not short-circuit, so the entries after the first good one are read too.
  for (const JSONObject& entry : entries) isAnyRead |= TryRead(key, [&] { read(entry); });
  // A saved empty list is a valid state, unlike an absent slice, and so gives true.
  return isAnyRead || (list && list->empty());
}

void SavedGame::Object(std::string_view key, const std::function<void(const JSONObject&, const std::string&)>& read) {
  const JSONObject saved(Text(key));
  if (!saved.HasData()) KeepDamaged(key, "not an object");
  for (const JsonMember& member : saved.Data()) TryRead(key, [&] { read(saved, member.first); });
}

int SavedGame::Count(std::string_view key, int fallback) {
  // With -1 as the fallback, one test catches an absent key, another kind of value and a negative
  // number.
  const int count = Int(key, -1);
  if (count >= 0) return count;
  KeepDamaged(key, "not a count");
  return fallback;
}

DateTime SavedGame::Time(std::string_view key, DateTime whenAbsent) {
  if (IsAbsent(key)) return whenAbsent;
  // A number under the key reads as an empty text, fails to parse and is set aside like any other
  // damage.
  const auto time = DateTime::Parse(Text(key));
  if (!time) KeepDamaged(key, "not a date-time");
  return time.value_or(DateTime::MinValue());
}

DateTime LoadPassedTime(std::string_view key, DateTime whenAbsent) {
  DateTime time = LoadSavedTime(key, whenAbsent);
  // PinToNow tells whether it moved the time, so the store is written only when it did.
  if (PinToNow(time)) SaveTime(key, time);
  return time;
}

void SaveTime(std::string_view key, DateTime time) {
  Preferences::Instance().SetString(key, time.ToString());
}

void PassedTime::Set(DateTime time) {
  m_time = time;
  Save();
}

DateTime PassedTime::Get() const {
  // Reading can write: m_time is mutable so that a pinned time is both kept and saved from this
  // const method.
  if (PinToNow(m_time)) Save();
  return m_time;
}

std::optional<DateTime> PassedTime::SavedUnpinned(std::string_view key, const SavedGame& from) {
  return DateTime::Parse(from.Text(key));
}

void SaveJson(std::string_view key, const JsonValue& value) {
  Preferences::Instance().SetString(key, JSONObject::Serialize(value));
}

int RequireInt(const JSONObject& record, std::string_view name) {
  const JsonValue* value = record.Get(name);
  const auto* number = value ? value->As<std::int64_t>() : nullptr;
  if (!number) throw std::invalid_argument(Format("\"{0}\" is not a whole number", name));
  // 4294967297, which is 2^32 + 1, becomes 1.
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
