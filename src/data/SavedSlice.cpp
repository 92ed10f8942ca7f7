#include "data/SavedSlice.h"

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"

namespace torqlet {

void KeepDamagedSlice(std::string_view key, std::string_view reason) {
  const std::string copyKey = Format("{0}{1}", key, kDamagedSuffix);
  Log::Warning("The saved {} is damaged ({}); it is kept as {}", key, reason, copyKey);
  Preferences& store = Preferences::Instance();
  if (const Preferences::Value* value = store.Find(key)) store.Set(copyKey, *value);
}

bool LoadSavedList(std::string_view key, const std::function<void(const JSONObject&)>& read) {
  const Preferences::Value* saved = Preferences::Instance().Find(key);
  const std::string* text = saved ? std::get_if<std::string>(saved) : nullptr;
  if (!saved || (text && text->empty())) return true;

  const JsonValue list = text ? JSONObject::Deserialize(*text) : JsonValue();
  std::string damage = list.As<JsonList>() ? "" : "not a list";
  for (const JsonValue& item : list.Items()) {
    try {
      const auto* entry = item.As<JSONObject>();
      if (!entry) throw std::invalid_argument("an entry is not an object");
      read(*entry);
    } catch (const std::invalid_argument& error) {
      damage = error.what();
    }
  }
  if (!damage.empty()) KeepDamagedSlice(key, damage);
  return damage.empty();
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

JSONObject RequireObject(const JSONObject& record, std::string_view name) {
  const std::optional<JSONObject> object = record.GetJSONObject(name);
  if (!object) throw std::invalid_argument(Format("\"{0}\" is not an object", name));
  return *object;
}

}  // namespace torqlet
