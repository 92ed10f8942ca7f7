#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace torqlet {

/// Contents by path.
using ZipEntries = std::map<std::string, std::string, std::less<>>;

/// The files of a zip archive; nothing for a damaged one, or one that unpacks to an unreasonable size.
std::optional<ZipEntries> Unzip(std::string_view bytes);

}  // namespace torqlet
