#pragma once

#include <string_view>

namespace torqlet::TQUtil {

/// Whether `current` is at least `limit`, number by number: 1.10 is newer than 1.9, and 1.1 equals 1.1.0. A part that
/// is missing or is no number counts as 0, so an empty limit lets every version in.
bool CheckVersion(std::string_view current, std::string_view limit);

/// A version as one number, its first dot being the decimal point: "1.0.1" gives 1.01. It is 0 for a text without a dot
/// and for one that does not read. Not fit for comparing versions.
float parseVersion(std::string_view s);

}  // namespace torqlet::TQUtil
