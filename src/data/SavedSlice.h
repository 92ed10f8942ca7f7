#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Preferences.h"
#include "framework/formats/JSONObject.h"
#include "framework/formats/SavedNumbers.h"

namespace torqlet {

// Reading and writing the slices of the saved game, one preference key each. Damage never stops a load: the slice keeps
// what can be read and otherwise starts as on a first run, and what was saved is set aside for whoever wants to recover
// the rest. An empty text counts as absent.

/// Appended to a slice's key to name the copy of its damaged text.
inline constexpr std::string_view kDamagedSuffix = "_DAMAGED";

/// The saved game that the readers of the slices take: the store, or the values of a backup on trial (SliceTrial).
/// Damage met in a trial is only noted: nothing is copied or logged. So the slices' own readers tell whether a saved
/// game would load cleanly before it is written; they must change nothing but what they return. The free functions
/// below read the store, for the loaders.
class SavedGame {
 public:
  /// The store, which the run owns.
  static SavedGame& Store();
  SavedGame() = default;
  SavedGame(const SavedGame&) = delete;
  SavedGame& operator=(const SavedGame&) = delete;

  /// What is saved under `key`; none when absent.
  const Preferences::Value* Find(std::string_view key) const;
  /// `fallback` when absent or of another kind.
  std::string Text(std::string_view key) const;
  int Int(std::string_view key, int fallback = 0) const;

  /// Logs the damage, and copies what is saved under `key` to the key with kDamagedSuffix; in a trial, notes the key.
  /// Ignores an absent key.
  void KeepDamaged(std::string_view key, std::string_view reason);
  /// The same for a slice that loses nothing, as one value was brought back into its range: a trial does not count it.
  void KeepMended(std::string_view key, std::string_view reason);

  /// Hands each object of a saved list to `read`, which throws to reject it. False when there is nothing to go on: the
  /// slice is absent, or none of it can be read.
  bool List(std::string_view key, const std::function<void(const JSONObject& entry)>& read);
  /// The same for each member of a saved object.
  void Object(std::string_view key,
              const std::function<void(const JSONObject& saved, const std::string& member)>& read);
  /// An integer that is never negative; `fallback` when it is absent or damaged.
  int Count(std::string_view key, int fallback = 0);
  /// `whenAbsent` for an absent key, and the earliest date-time for a damaged one.
  DateTime Time(std::string_view key, DateTime whenAbsent = {});

  /// The records of a saved list, each made from its saved form. A record without the table row that `rowOf` gives,
  /// or one whose row repeats an earlier one's, counts as damage; `kind` names it in the report. One that had to mend
  /// a value is kept, and the slice's text too.
  template <class Record, class RowOf>
  std::vector<std::shared_ptr<Record>> Records(std::string_view key, RowOf rowOf, std::string_view kind) {
    std::vector<std::shared_ptr<Record>> records;
    List(key, [&](const JSONObject& entry) {
      auto record = std::make_shared<Record>(entry);
      const auto& row = std::invoke(rowOf, *record);
      const bool isRepeated = row && std::ranges::any_of(records, [&](const auto& earlier) {
                                return std::invoke(rowOf, *earlier)->id == row->id;
                              });
      if (!row || isRepeated) throw std::invalid_argument("unknown or repeated " + std::string(kind));
      if constexpr (requires { record->isMended; }) {
        if (record->isMended) KeepMended(key, "a " + std::string(kind) + " with a value out of its range");
      }
      records.push_back(std::move(record));
    });
    return records;
  }

  /// In a trial, the keys whose texts a loader would set aside, in the order found.
  std::vector<std::string> damaged;

 protected:
  explicit SavedGame(Preferences::Values values) : m_trial(std::move(values)) {}

 private:
  bool IsAbsent(std::string_view key) const;
  bool TryRead(std::string_view key, const std::function<void()>& read);

  /// None for the store.
  std::optional<Preferences::Values> m_trial;
};

/// A backup's values, read in place of the store.
class SliceTrial : public SavedGame {
 public:
  explicit SliceTrial(Preferences::Values values) : SavedGame(std::move(values)) {}
};

// The same helpers, on the store.

inline std::string SavedText(std::string_view key) {
  return SavedGame::Store().Text(key);
}
inline int SavedInt(std::string_view key, int fallback = 0) {
  return SavedGame::Store().Int(key, fallback);
}
inline void KeepDamagedSlice(std::string_view key, std::string_view reason) {
  SavedGame::Store().KeepDamaged(key, reason);
}
inline void KeepMendedSlice(std::string_view key, std::string_view reason) {
  SavedGame::Store().KeepMended(key, reason);
}
inline bool LoadSavedList(std::string_view key, const std::function<void(const JSONObject& entry)>& read) {
  return SavedGame::Store().List(key, read);
}
inline void LoadSavedObject(std::string_view key,
                            const std::function<void(const JSONObject& saved, const std::string& member)>& read) {
  SavedGame::Store().Object(key, read);
}
inline int LoadSavedCount(std::string_view key, int fallback = 0) {
  return SavedGame::Store().Count(key, fallback);
}
inline DateTime LoadSavedTime(std::string_view key, DateTime whenAbsent = {}) {
  return SavedGame::Store().Time(key, whenAbsent);
}
/// The same for a moment that has passed, as the start of a wait: one in the future counts as now (PinToNow), and is
/// saved so. For loaders, not for the readers that a SliceTrial runs.
DateTime LoadPassedTime(std::string_view key, DateTime whenAbsent = {});

void SaveTime(std::string_view key, DateTime time);

/// A saved moment that has passed, as the start of a wait, and the key it is saved under. It keeps the one rule of
/// PinToNow: whenever it is read, a time that a clock set back has put in the future counts as now, and is saved so,
/// so that the next start reads it so too.
class PassedTime {
 public:
  explicit PassedTime(std::string_view key) : m_key(key) {}

  std::string_view Key() const { return m_key; }
  /// Reads it from the store, as the slice loads: `whenAbsent` for an absent key, and pinned.
  void Load(DateTime whenAbsent = {}) { m_time = LoadPassedTime(m_key, whenAbsent); }
  /// Sets and saves.
  void Set(DateTime time);
  void SetNow() { Set(DateTime::Now()); }
  void Save() const { SaveTime(m_key, m_time); }

  /// Pinned to now, and saved so when the clock was set back before it.
  DateTime Get() const;

  // For checks, which must change nothing.
  /// As held, neither pinned nor saved.
  DateTime Unpinned() const { return m_time; }
  /// As saved, the way the next start would find it before pinning it; nothing is pinned, saved or set aside. None
  /// when the key is absent or holds no date-time.
  std::optional<DateTime> SavedUnpinned(const SavedGame& from) const { return SavedUnpinned(m_key, from); }
  static std::optional<DateTime> SavedUnpinned(std::string_view key, const SavedGame& from);

 private:
  std::string_view m_key;
  mutable DateTime m_time;
};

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
