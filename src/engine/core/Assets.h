#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torqlet {

/// The folder that holds the running program.
std::filesystem::path ProgramFolder();

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// The game's built-in files, by their path below assets/ ("tables/Cars.tsv"). They are found beside the program in a
/// build tree, and under share/torqlet once installed.
class Assets {
 public:
  Assets();

  static Assets& Instance();

  /// Files below `folder` replace the built-in ones of the same path from now on.
  void AddOverride(const std::filesystem::path& folder);

  /// Nothing for a missing file, and for a path that leads out of the assets.
  std::optional<std::filesystem::path> Find(std::string_view path) const;
  std::optional<std::string> Read(std::string_view path) const;

  /// The sorted paths of all files below `folder` whose names end in `extension`.
  std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

 private:
  std::vector<std::filesystem::path> m_roots;
};

}  // namespace torqlet
