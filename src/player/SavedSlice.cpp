/*
 * Loads parts of the saved game from preferences and tolerates damage in them. Lists and objects
 * are read piece by piece through TryRead, so one bad entry costs only itself, while counts and
 * times fall back to a given or fixed value. Whenever something could not be read, SetAsideDamaged
 * copies the stored value to a second key, because the next save will overwrite the first.
 */
#include "player/SavedSlice.h"

#include <stdexcept>

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"

namespace torqlet {
namespace {

bool IsAbsent(std::string_view key) {
  const Preferences::Value* value = Preferences::Instance().Find(key);
  return !value || *value == Preferences::Value(std::string());
}

// Whatever `read` changed before it threw stays changed, so a reader should check an entry fully
// before it stores anything.
bool TryRead(std::string_view key, const Action& read) {
  try {
    read();
    return true;
  } catch (const std::exception& error) {
    Log::Debug("An entry of {} is skipped: {}", key, error.what());
    return false;
  }
}

}  // namespace

void SetAsideDamaged(std::string_view key) {
  if (IsAbsent(key)) return;
  auto& preferences = Preferences::Instance();
  const std::string copy = fmt::format("{}{}", key, kDamagedKeySuffix);
  // Copies the value as stored, without parsing it, and leaves the original key alone. Later
  // damage to the same key replaces the earlier copy.
  preferences.Set(copy, *preferences.Find(key));
  Log::Warning("The saved {} is damaged; it is kept as {}.", key, copy);
}

bool LoadSavedList(std::string_view key, const std::function<void(const JSONObject&)>& read) {
  const JsonValue saved = JSONObject::Deserialize(Preferences::Instance().GetString(key));
  std::size_t readCount = 0;
  for (const JSONObject& entry : saved.Objects()) readCount += TryRead(key, [&] { read(entry); }) ? 1 : 0;

  const JsonList* list = saved.As<JsonList>();
  // Compared with the full list, so entries that were rejected or are not objects count as damage.
  // With 2 of 3 read, the value is set aside and the result is still true. An empty list is whole,
  // as 0 equals 0, and also gives true.
  const bool isWhole = list && readCount == list->size();
  if (!isWhole) SetAsideDamaged(key);
  return isWhole || readCount > 0;
}

void LoadSavedObject(std::string_view key, const std::function<void(const JSONObject&, const std::string&)>& read) {
  const JSONObject saved(Preferences::Instance().GetString(key));
  bool isWhole = saved.HasData();
  // The &= evaluates its right side each time, so members after a bad one are still read; && would
  // stop there.
  for (const JsonMember& member : saved.Data()) isWhole &= TryRead(key, [&] { read(saved, member.first); });
  if (!isWhole) SetAsideDamaged(key);
}

int LoadSavedCount(std::string_view key, int fallback) {
  // No valid count is negative, so -1 can stand for a missing one. SetAsideDamaged then tells
  // absent from damaged.
  const int count = Preferences::Instance().GetInt(key, -1);
  if (count >= 0) return count;
  SetAsideDamaged(key);
  return fallback;
}

DateTime LoadSavedTime(std::string_view key, DateTime whenAbsent) {
  // Checked first, because empty text would otherwise be taken for a damaged time.
  if (IsAbsent(key)) return whenAbsent;
  const auto time = DateTime::Parse(Preferences::Instance().GetString(key));
  if (!time) SetAsideDamaged(key);
  return time.value_or(DateTime::MinValue());
}

int RequireCount(const JSONObject& record, std::string_view name) {
  const int count = RequireInt(record, name);
  // Thrown inside a `read` callback, this rejects that entry alone.
  if (count < 0) throw std::invalid_argument(fmt::format("\"{}\" is negative", name));
  return count;
}

void SaveTime(std::string_view key, DateTime time) {
  // LoadSavedTime parses this text, so the two must agree on the format.
  Preferences::Instance().SetString(key, time.ToString());
}

void SaveJson(std::string_view key, const JsonValue& value) {
  Preferences::Instance().SetString(key, JSONObject::Serialize(value));
}

}  // namespace torqlet
