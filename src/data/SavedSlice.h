#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/formats/JSONObject.h"

namespace torqlet {

// Reading and writing the slices of the saved game, one preference key each. Damage never stops a load: the slice keeps
// what can be read and otherwise starts as on a first run, and what was saved is set aside for whoever wants to recover
// the rest. An empty text counts as absent.

/// Appended to a slice's key to name the copy of its damaged text.
inline constexpr std::string_view kDamagedSuffix = "_DAMAGED";

/// Logs the damage, and copies what is saved under `key` to the key with kDamagedSuffix. Ignores an absent key.
void KeepDamagedSlice(std::string_view key, std::string_view reason);

/// Hands each object of a saved list to `read`, which throws to reject it. False when there is nothing to go on: the
/// slice is absent, or none of it can be read.
bool LoadSavedList(std::string_view key, const std::function<void(const JSONObject& entry)>& read);
/// Fills `records` from a saved list, each record made from its saved form. A record that `isKnown` refuses, as one
/// without its table row or one that repeats another, counts as damage; `kind` names it in the report. So does one
/// that had to mend a value, though it is kept.
template <class Record, class Known>
void LoadSavedRecords(std::string_view key, std::vector<std::shared_ptr<Record>>& records, Known isKnown,
                      std::string_view kind) {
  records.clear();
  LoadSavedList(key, [&](const JSONObject& entry) {
    auto record = std::make_shared<Record>(entry);
    if (!isKnown(*record)) throw std::invalid_argument("unknown or repeated " + std::string(kind));
    if constexpr (requires { record->isMended; }) {
      if (record->isMended) KeepDamagedSlice(key, "a " + std::string(kind) + " with a value out of its range");
    }
    records.push_back(std::move(record));
  });
}

/// The same for each member of a saved object.
void LoadSavedObject(std::string_view key,
                     const std::function<void(const JSONObject& saved, const std::string& member)>& read);

/// An integer that is never negative; `fallback` when it is absent or damaged.
int LoadSavedCount(std::string_view key, int fallback = 0);
/// `whenAbsent` for an absent key, and the earliest date-time for a damaged one.
DateTime LoadSavedTime(std::string_view key, DateTime whenAbsent = {});

void SaveTime(std::string_view key, DateTime time);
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
/// Also throws for a negative number.
int RequireCount(const JSONObject& record, std::string_view name);
JSONObject RequireObject(const JSONObject& record, std::string_view name);

}  // namespace torqlet
