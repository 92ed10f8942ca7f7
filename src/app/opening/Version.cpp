/*
 * Compares dotted versions part by part and turns a version into a float. CheckVersion takes
 * numbers off the front of both texts until two differ or the limit runs out.
 */
#include "app/opening/Version.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <string>

namespace torqlet::TQUtil {
namespace {

/// Removes the first part from the version and returns its number.
std::uint64_t TakeNumber(std::string_view& version) {
  const std::size_t end = std::min(version.find('.'), version.size());
  std::uint64_t number = 0;
  // On a failed or overflowing read from_chars leaves number at 0.
  std::from_chars(version.data(), version.data() + end, number);
  version.remove_prefix(std::min(end + 1, version.size()));
  return number;
}

}  // namespace

bool CheckVersion(std::string_view current, std::string_view limit) {
  while (!limit.empty()) {
    // For 1.10 against 1.9 the first pair is equal, and then 10 beats 9.
    const auto have = TakeNumber(current), need = TakeNumber(limit);
    if (have != need) return have > need;
  }
  return true;
}

float parseVersion(std::string_view s) {
  const std::size_t dot = s.find('.');
  if (dot == std::string_view::npos) return 0;
  std::string digits(s.substr(0, dot + 1));
  std::ranges::remove_copy(s.substr(dot + 1), std::back_inserter(digits), '.');

  float value = 0;
  const char* end = digits.data() + digits.size();
  // Leftover characters, as in "1.0b", make the result 0.
  return std::from_chars(digits.data(), end, value).ptr == end ? value : 0;
}

}  // namespace torqlet::TQUtil
