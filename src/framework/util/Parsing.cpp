/*
 * Parses colours and escaped line breaks in table texts. "#FF8000" becomes 255, 128 and 0, each
 * divided by 255, with alpha 1.
 */
#include "framework/util/Parsing.h"

#include <fmt/format.h>

namespace torqlet::Util {

Color hexToColor(std::string_view hex) {
  std::string digits(hex);
  std::erase(digits, '#');
  const auto channel = [&](std::size_t index) {
    // Fewer than six digits give an empty pair, which throws below.
    const std::string_view pair = digits.size() >= 6 ? Trim(std::string_view(digits).substr(2 * index, 2)) : "";
    const char* end = pair.data() + pair.size();
    std::uint8_t byte = 0;
    // Parsing must reach the pair's end, so "1G" fails instead of reading as 1.
    if (pair.empty() || std::from_chars(pair.data(), end, byte, 16).ptr != end) {
      throw std::invalid_argument(fmt::format("\"{}\" is no colour", hex));
    }
    return static_cast<float>(byte) / 255;
  };
  return {channel(0), channel(1), channel(2), digits.size() == 8 ? channel(3) : 1};
}

std::string WithLineBreaks(std::string text) {
  for (std::size_t at = text.find("\\n"); at != text.npos; at = text.find("\\n", at)) text.replace(at, 2, 1, '\n');
  return text;
}

}  // namespace torqlet::Util
