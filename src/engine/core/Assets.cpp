/*
 * Resolves relative asset paths against an ordered list of root folders, where the first root that
 * has the file wins. Read goes through Find, while List walks all roots and merges what they hold.
 * The constructor derives the roots from the program's folder, and overrides go in front of them.
 */
#include "engine/core/Assets.h"

#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/Runtime.h"

namespace torqlet {

namespace fs = std::filesystem;

fs::path ProgramFolder() {
  return fs::read_symlink("/proc/self/exe").parent_path();
}

std::optional<std::string> ReadFile(const fs::path& file) {
  std::error_code error;
  std::ifstream stream(file, std::ios::binary);
  // On Linux a stream may open a folder without an error, so that is asked separately.
  if (!stream || fs::is_directory(file, error)) return std::nullopt;
  std::ostringstream content;
  content << stream.rdbuf();
  return std::move(content).str();
}

Assets::Assets() {
  const fs::path program = ProgramFolder();
  if (fs::is_directory(program / "assets")) {
    m_roots = {program / "assets", program / "generated"};
  } else {
    // A program in /usr/bin reads from /usr/share/torqlet.
    m_roots = {program.parent_path() / "share/torqlet"};
  }
}

Assets& Assets::Instance() {
  return Runtime::Get<Assets>();
}

void Assets::AddOverride(const fs::path& folder) {
  m_roots.insert(m_roots.begin(), folder);
}

std::optional<fs::path> Assets::Find(std::string_view path) const {
  // Normalising leaves ".." only at the front: "a/../b" becomes "b", while "a/../../b" becomes
  // "../b" and is refused.
  const fs::path relative = fs::path(path).lexically_normal();
  if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
  for (const fs::path& root : m_roots) {
    std::error_code error;
    if (fs::is_regular_file(root / relative, error)) return root / relative;
  }
  return std::nullopt;
}

std::optional<std::string> Assets::Read(std::string_view path) const {
  const auto file = Find(path);
  return file ? ReadFile(*file) : std::nullopt;
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) const {
  // The set sorts the paths and keeps one that several roots have only once.
  std::set<std::string> paths;
  for (const fs::path& root : m_roots) {
    std::error_code missing;
    // A root without the folder sets the error code and gives no entries instead of throwing.
    for (const auto& entry : fs::recursive_directory_iterator(root / folder, missing)) {
      if (entry.is_regular_file() && entry.path().native().ends_with(extension)) {
        paths.insert(entry.path().lexically_relative(root).generic_string());
      }
    }
  }
  return {paths.begin(), paths.end()};
}

}  // namespace torqlet
