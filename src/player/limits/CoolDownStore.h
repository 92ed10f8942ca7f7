#pragma once

#include "data/SavedSlice.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/DateTime.h"

namespace torqlet {

/// The ends of cool-downs by id, saved under one key. An end further off than its cool-down lasts was set before the
/// clock was set back: its cool-down counts as started now, and so runs its normal length.
class CoolDownStore {
 public:
  void LoadDatas();
  using Ends = std::vector<std::pair<int, DateTime>>;
  /// The saved slice of `key` as the loader reads it, changing nothing else (see SliceTrial).
  static Ends ReadSaved(std::string_view key, SavedGame& from);
  void SaveDatas() const;

  /// When the cool-down ends; the earliest date-time for one never started.
  DateTime GetDateTime(int id) const;
  /// The cool-down is over.
  bool ValidAD(int id) const { return DateTime::Now() > GetDateTime(id); }

 protected:
  explicit CoolDownStore(std::string_view key) : m_key(key) {}
  ~CoolDownStore() = default;

  /// How many seconds the cool-down of `id` lasts; nothing when that is not known.
  virtual std::optional<int> Length(int id) const = 0;

  /// Replaces a running cool-down, and saves.
  void Start(int id, int seconds);

 private:
  void Set(int id, DateTime end);
  /// Brings an end back within its length from now.
  void Settle(std::pair<int, DateTime>& coolDown) const;

  std::string_view m_key;
  /// In the order first started. Settled whenever it is read.
  mutable Ends m_dict;
};

}  // namespace torqlet
