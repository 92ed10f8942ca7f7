/*
 * Turns a hexadecimal text into four color components between 0 and 1, or into nothing when the
 * text is malformed.
 */
#include "engine/core/Color.h"

#include <charconv>
#include <cstdint>

namespace torqlet {

std::optional<Color> Color::FromHex(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  std::uint32_t bits = 0;
  const char* last = text.data() + text.size();
  if (std::from_chars(text.data(), last, bits, 16).ptr != last) return std::nullopt;
  // Six digits get an opaque alpha as the lowest byte: 102030 becomes 102030ff.
  if (text.size() == 6) bits = bits << 8 | 0xff;
  const auto component = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
  return Color{component(24), component(16), component(8), component(0)};
}

}  // namespace torqlet
