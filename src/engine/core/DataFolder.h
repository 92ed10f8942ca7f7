#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace torqlet {

/// The folder of one installation's saved data, readable by its owner only and locked against a second game for as
/// long as this object lives.
class DataFolder {
 public:
  /// A temporary folder that is removed with this object, so that a test never touches a player's data.
  DataFolder();
  /// Makes the folder if need be. Throws std::runtime_error with one sentence for the player when it cannot be written
  /// or is in use.
  explicit DataFolder(const std::filesystem::path& folder);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  /// The one installed in the Runtime, or else a temporary one.
  static DataFolder& Instance();

  /// $XDG_DATA_HOME/torqlet.
  static std::filesystem::path DefaultPath();
  /// $XDG_CONFIG_HOME/torqlet.
  static std::filesystem::path ConfigPath();

  const std::filesystem::path& Path() const { return m_path; }
  std::filesystem::path operator/(std::string_view name) const { return m_path / name; }

 private:
  std::filesystem::path m_path;
  int m_lock = -1;
  bool m_temporary = false;
};

/// Replaces `file` in one step, so that it is never seen half written, and makes its folder if need be. Only the owner
/// may read it. False, with the old file untouched, on failure.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace torqlet
