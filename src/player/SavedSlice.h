#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "data/records/SavedFields.h"
#include "engine/core/DateTime.h"
#include "framework/formats/JSONObject.h"

// Reading and writing the slices of the saved game, one preference key each. Damage never stops a load: the slice keeps
// what can be read and otherwise starts as on a first run, and what was saved is set aside. An empty text counts as
// absent.

namespace torqlet {

/// A damaged slice is copied to its key with this ending.
inline constexpr std::string_view kDamagedKeySuffix = "_DAMAGED";

/// Copies the key's value aside and logs it. Does nothing for an absent key.
void SetAsideDamaged(std::string_view key);

/// Hands each object of a saved list to `read`, which throws to reject it. False when there is nothing to go on: the
/// slice is absent, or none of it can be read.
bool LoadSavedList(std::string_view key, const std::function<void(const JSONObject& entry)>& read);
/// The same for each member of a saved object.
void LoadSavedObject(std::string_view key,
                     const std::function<void(const JSONObject& saved, const std::string& member)>& read);

/// An integer that is never negative; `fallback` when it is absent or damaged.
int LoadSavedCount(std::string_view key, int fallback = 0);
/// `whenAbsent` for an absent key, and the earliest date-time for a damaged one.
DateTime LoadSavedTime(std::string_view key, DateTime whenAbsent = {});

/// Like RequireInt, and also throws for a negative number.
int RequireCount(const JSONObject& record, std::string_view name);

void SaveTime(std::string_view key, DateTime time);
void SaveJson(std::string_view key, const JsonValue& value);

/// Saves the getSaveData of each of a list of pointers.
template <class Records>
void SaveList(std::string_view key, const Records& records) {
  JsonList list;
  for (const auto& record : records) list.emplace_back(record->getSaveData());
  SaveJson(key, std::move(list));
}

}  // namespace torqlet
