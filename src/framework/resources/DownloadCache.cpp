/*
 * Keeps files by bare name in one folder under the device's cache folder. Reading, writing,
 * finding and removing pass the name through IsSafeName first, and a refused name ends like a
 * missing file or a failed write.
 */
#include "framework/resources/DownloadCache.h"

#include "engine/core/Assets.h"
#include "engine/core/DataFolder.h"
#include "engine/platform/Device.h"

namespace torqlet::DownloadCache {

std::filesystem::path Folder() {
  return Device::Instance().CacheFolder() / "Assets";
}

bool IsSafeName(std::string_view name) {
  using namespace std::string_view_literals;
  // The sv suffix keeps the zero byte in the set; a plain C string would end before it. The last
  // test refuses ".." anywhere, so "a..b" fails too.
  return !name.empty() && name != "." && name.find_first_of("/\\\0"sv) == name.npos && name.find("..") == name.npos;
}

bool Contains(std::string_view name) {
  std::error_code ignored;
  return IsSafeName(name) && std::filesystem::is_regular_file(Folder() / name, ignored);
}

std::optional<std::string> Read(std::string_view name) {
  return IsSafeName(name) ? ReadFile(Folder() / name) : std::nullopt;
}

bool Write(std::string_view name, std::string_view bytes) {
  return IsSafeName(name) && WriteFileAtomically(Folder() / name, bytes);
}

void Remove(std::string_view name) {
  std::error_code ignored;
  if (IsSafeName(name)) std::filesystem::remove(Folder() / name, ignored);
}

}  // namespace torqlet::DownloadCache
