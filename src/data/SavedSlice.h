#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "framework/formats/JSONObject.h"

namespace torqlet {

// Reading and writing the slices of the saved game that are JSON. A slice that cannot be read never stops the game: it
// keeps the entries that can, and its text is set aside for whoever wants to recover the rest.

/// Appended to a slice's key to name the copy of its damaged text.
inline constexpr std::string_view kDamagedSuffix = "_DAMAGED";

/// Logs the damage, and copies what is saved under `key` to the key with kDamagedSuffix.
void KeepDamagedSlice(std::string_view key, std::string_view reason);

/// Hands each object of the list saved under `key` to `read`, which throws std::invalid_argument to refuse one. An
/// absent or empty text is an empty list. False when anything was damaged.
bool LoadSavedList(std::string_view key, const std::function<void(const JSONObject&)>& read);

void SaveJson(std::string_view key, const JsonValue& value);

/// Saves the `getSaveData()` of each record pointed to.
template <class Records>
void SaveList(std::string_view key, const Records& records) {
  JsonList list;
  for (const auto& record : records) list.emplace_back(record->getSaveData());
  SaveJson(key, std::move(list));
}

/// The members that a record cannot do without. These throw std::invalid_argument when the member is missing or of
/// another kind, and so do the records' constructors that read a saved form. An integer keeps its low 32 bits.
int RequireInt(const JSONObject& record, std::string_view name);
JSONObject RequireObject(const JSONObject& record, std::string_view name);

}  // namespace torqlet
