#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Preferences.h"

namespace SQLite {
class Database;
}

namespace torqlet {

/// The SQLite file behind Preferences, with the copy of it that is taken at each good start.
class PreferenceFile {
 public:
  /// Opens the file in `folder`, mending it if need be, and reads it into `values`. Throws std::runtime_error.
  PreferenceFile(const std::filesystem::path& folder, Preferences::Values& values);
  ~PreferenceFile();

  Preferences::Recovery HowRecovered() const { return m_recovery; }

  /// One transaction. A key that `values` lacks is deleted. Throws std::runtime_error.
  void Write(const std::set<std::string, std::less<>>& keys, const Preferences::Values& values);

 private:
  /// False when the file is damaged.
  bool TryOpen(Preferences::Values& values);
  void SetAside();
  void Recover(Preferences::Values& values);
  void TakeCopy();

  std::filesystem::path m_file;
  std::filesystem::path m_copy;
  std::unique_ptr<SQLite::Database> m_database;
  Preferences::Recovery m_recovery = Preferences::Recovery::None;
};

}  // namespace torqlet
