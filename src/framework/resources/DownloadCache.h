#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Where downloaded bundles and data files are kept. Names come from a server, so one that could lead anywhere else is
/// refused by every operation.
namespace torqlet::DownloadCache {

std::filesystem::path Folder();

/// Not empty, and without a path separator or "..".
bool IsSafeName(std::string_view name);

bool Contains(std::string_view name);
std::optional<std::string> Read(std::string_view name);
/// The old file stays until the new one is complete.
bool Write(std::string_view name, std::string_view bytes);
void Remove(std::string_view name);

}  // namespace torqlet::DownloadCache
