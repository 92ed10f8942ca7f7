#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/DateTime.h"

namespace torqlet {

/// The ends of cool-downs by id, saved under one key.
class CoolDownStore {
 public:
  void LoadDatas();
  void SaveDatas() const;

  /// When the cool-down ends; the earliest date-time for one never started.
  DateTime GetDateTime(int id) const;
  /// The cool-down is over.
  bool ValidAD(int id) const { return DateTime::Now() > GetDateTime(id); }

 protected:
  explicit CoolDownStore(std::string_view key) : m_key(key) {}

  /// Replaces a running cool-down, and saves.
  void Start(int id, int seconds);

 private:
  void Set(int id, DateTime end);

  std::string_view m_key;
  /// In the order first started.
  std::vector<std::pair<int, DateTime>> m_dict;
};

}  // namespace torqlet
