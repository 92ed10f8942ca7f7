/*
 * Converts between text, bytes and Base64, with the bytes in UTF-8 or little-endian UTF-16.
 * Encoding passes through GetBytes and then Crypto; decoding makes a quick check of the ending,
 * decodes in full, and turns the bytes back into text with FromBytes. The text itself is handed in
 * and out as UTF-8 whichever encoding is chosen.
 */
#include "framework/formats/TextCodecs.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Crypto.h"
#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"

namespace torqlet::Util {
namespace {

bool IsBase64Digit(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

std::string FromBytes(std::string_view bytes, Encoding encoding) {
  if (encoding == Encoding::UTF8) return Utf8::Repair(bytes);
  std::u16string units;
  for (; bytes.size() >= 2; bytes.remove_prefix(2)) {
    // The casts keep a byte of 0x80 or more from being sign-extended over the other half. The
    // bytes 41 00 give 0x0041, "A".
    units += static_cast<char16_t>(static_cast<unsigned char>(bytes[0]) | static_cast<unsigned char>(bytes[1]) << 8);
  }
  // An odd byte at the end makes no unit and becomes one replacement character.
  if (!bytes.empty()) units += static_cast<char16_t>(Utf8::kReplacement);
  return Utf8::FromUtf16(units);
}

}  // namespace

std::string GetBytes(std::string_view text, Encoding encoding) {
  if (encoding == Encoding::UTF8) return Utf8::Repair(text);
  std::string bytes;
  // The low byte goes first, as FromBytes expects.
  for (const char16_t unit : Utf8::ToUtf16(text)) bytes += {static_cast<char>(unit), static_cast<char>(unit >> 8)};
  return bytes;
}

std::string Base64Encode(std::string_view src, Encoding encoding) {
  return Crypto::ToBase64(GetBytes(src, encoding));
}

bool IsValidBase64String(std::string_view text) {
  constexpr std::size_t kGroupSize = 4;
  const std::string_view trimmed = Trim(text);
  // The length test also keeps the subtraction below from wrapping around.
  if (text.starts_with('{') || trimmed.size() < kGroupSize) return false;
  std::string_view group = trimmed.substr(trimmed.size() - kGroupSize);
  // At most two "=" are taken off, and the rest must be digits: "TWE=" is checked as "TWE".
  // Characters before the last four are not looked at, which is why Base64Decode still tests the
  // result of the full decoding.
  group.remove_suffix(group.ends_with("==") ? 2 : group.ends_with('=') ? 1 : 0);
  return std::ranges::all_of(group, IsBase64Digit);
}

std::string Base64Decode(std::string_view src, Encoding encoding) {
  if (!IsValidBase64String(src)) throw std::invalid_argument("Not valid base64 string");
  const auto bytes = Crypto::FromBase64(src);
  if (!bytes) throw std::invalid_argument("Malformed base64 string");
  return FromBytes(*bytes, encoding);
}

std::string GetUTF16Encoding(std::string_view text) {
  return Utf8::FromUtf16(Utf8::ToUtf16(text));
}

std::string GetUTF8Encoding(std::string_view text) {
  return Utf8::Repair(text);
}

}  // namespace torqlet::Util
