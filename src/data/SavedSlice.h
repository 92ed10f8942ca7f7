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

namespace torqlet {

// Reading and writing the slices of the saved game, one preference key each. Damage never stops a load: the slice keeps
// what can be read and otherwise starts as on a first run, and what was saved is set aside for whoever wants to recover
// the rest. An empty text counts as absent.

/// Appended to a slice's key to name the copy of its damaged text.
inline constexpr std::string_view kDamagedSuffix = "_DAMAGED";

/// While one lives, the helpers here read the saved game from `values` in place of the store, and damage is only noted:
/// nothing is copied or logged. So the slices' own readers tell whether a saved game would load cleanly before it is
/// written. One at a time, on the main thread; the readers must change nothing but what they return.
class SliceTrial {
 public:
  explicit SliceTrial(Preferences::Values values);
  ~SliceTrial();
  SliceTrial(const SliceTrial&) = delete;
  SliceTrial& operator=(const SliceTrial&) = delete;

  /// The keys whose texts a loader would set aside, in the order found.
  std::vector<std::string> damaged;

 private:
  friend const Preferences::Value* FindSaved(std::string_view key);
  Preferences::Values m_values;
};

/// What is saved under `key`, from the store or the trial under way; none when absent.
const Preferences::Value* FindSaved(std::string_view key);
/// `fallback` when absent or of another kind.
std::string SavedText(std::string_view key);
int SavedInt(std::string_view key, int fallback = 0);

/// Logs the damage, and copies what is saved under `key` to the key with kDamagedSuffix. Ignores an absent key.
void KeepDamagedSlice(std::string_view key, std::string_view reason);
/// The same for a slice that loses nothing, as one value was brought back into its range: a trial does not count it.
void KeepMendedSlice(std::string_view key, std::string_view reason);

/// Hands each object of a saved list to `read`, which throws to reject it. False when there is nothing to go on: the
/// slice is absent, or none of it can be read.
bool LoadSavedList(std::string_view key, const std::function<void(const JSONObject& entry)>& read);
/// The records of a saved list, each made from its saved form. A record without the table row that `rowOf` gives, or
/// one whose row repeats an earlier one's, counts as damage; `kind` names it in the report. One that had to mend a
/// value is kept, and the slice's text too.
template <class Record, class RowOf>
std::vector<std::shared_ptr<Record>> ReadSavedRecords(std::string_view key, RowOf rowOf, std::string_view kind) {
  std::vector<std::shared_ptr<Record>> records;
  LoadSavedList(key, [&](const JSONObject& entry) {
    auto record = std::make_shared<Record>(entry);
    const auto& row = std::invoke(rowOf, *record);
    const bool isRepeated = row && std::ranges::any_of(records, [&](const auto& earlier) {
                              return std::invoke(rowOf, *earlier)->id == row->id;
                            });
    if (!row || isRepeated) throw std::invalid_argument("unknown or repeated " + std::string(kind));
    if constexpr (requires { record->isMended; }) {
      if (record->isMended) KeepMendedSlice(key, "a " + std::string(kind) + " with a value out of its range");
    }
    records.push_back(std::move(record));
  });
  return records;
}

/// The same for each member of a saved object.
void LoadSavedObject(std::string_view key,
                     const std::function<void(const JSONObject& saved, const std::string& member)>& read);

/// An integer that is never negative; `fallback` when it is absent or damaged.
int LoadSavedCount(std::string_view key, int fallback = 0);
/// `whenAbsent` for an absent key, and the earliest date-time for a damaged one.
DateTime LoadSavedTime(std::string_view key, DateTime whenAbsent = {});
/// The same for a moment that has passed, as the start of a wait: one in the future counts as now (PinToNow), and is
/// saved so. For loaders, not for the readers that a SliceTrial runs.
DateTime LoadPassedTime(std::string_view key, DateTime whenAbsent = {});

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

/// A number that a record can repair: one saved as a fraction, as the text of a number, or beyond the range is brought
/// to the nearest whole number in the range, and `isMended` is set. Throws std::invalid_argument, as RequireInt does,
/// when the member is missing or no number at all. An id names a table row, which is never guessed: ids take
/// RequireInt.
int MendInt(const JSONObject& record, std::string_view name, bool& isMended, int min = std::numeric_limits<int>::min(),
            int max = std::numeric_limits<int>::max());
/// The same, never negative.
inline int MendCount(const JSONObject& record, std::string_view name, bool& isMended,
                     int max = std::numeric_limits<int>::max()) {
  return MendInt(record, name, isMended, 0, max);
}
/// An amount saved as text, as a balance: the same repairs, never negative; none when it is no number at all.
std::optional<std::int64_t> MendAmount(std::string_view text, bool& isMended);

}  // namespace torqlet
