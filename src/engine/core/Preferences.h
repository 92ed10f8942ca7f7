#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Signal.h"

namespace torqlet {

class PreferenceFile;

/// The key-value store that holds the saved game and the player's settings. A write is visible at once, and Commit
/// makes all writes since the last one durable together, so a crash never leaves half of them. Until Open is called it
/// lives in memory only.
class Preferences {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  /// What Open had to do about a damaged file. The player is to be told of anything but None.
  enum class Recovery { None, RestoredLastGoodCopy, StartedAfresh };

  Preferences();
  /// Commits.
  ~Preferences();

  static Preferences& Instance();

  /// Replaces the contents by those saved in `folder`, and saves there from now on. A damaged file is set aside, never
  /// overwritten, and the copy taken at the last good start is used. Throws std::runtime_error when nothing can be
  /// saved there.
  Recovery Open(const std::filesystem::path& folder);
  Recovery LastRecovery() const { return m_recovery; }

  /// The fallback is also the answer for a key that holds another type.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  bool HasKey(std::string_view key) const { return m_values.contains(key); }
  const Value* Find(std::string_view key) const;
  const Values& All() const { return m_values; }

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  void Set(std::string_view key, Value value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Drops every Set of that key until ThawKeys. Not saved.
  void FreezeKey(std::string_view key) { m_frozenKeys.emplace(key); }
  void ThawKeys() { m_frozenKeys.clear(); }
  bool IsFrozen(std::string_view key) const { return m_frozenKeys.contains(key); }

  /// Called once a step. After a failure (a full disk) the writes are kept and the next call tries again.
  bool Commit();
  bool IsFailing() const { return m_failing; }

  /// Emitted when commits begin to fail, and not again until one has succeeded.
  Signal<> CommitFailed;

 private:
  Values m_values;
  std::set<std::string, std::less<>> m_changedKeys;
  std::set<std::string, std::less<>> m_frozenKeys;
  std::unique_ptr<PreferenceFile> m_file;
  Recovery m_recovery = Recovery::None;
  bool m_failing = false;
};

}  // namespace torqlet
