/*
 * Converts between UTF-8, code points and UTF-16. TakeFirst is the one decoder and Append the one
 * encoder, and the other conversions, counts and checks are built on them. Neither fails on bad
 * input: both put U+FFFD in its place, so whatever Append writes is well formed.
 */
#include "engine/core/Utf8.h"

#include <utf8proc.h>

#include <array>
#include <bit>

namespace torqlet::Utf8 {
namespace {

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogatesEnd = 0xE000;
constexpr char32_t kBeyond16Bits = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

bool IsScalar(char32_t codePoint) {
  return codePoint < kHighSurrogates || (codePoint >= kSurrogatesEnd && codePoint <= kLastCodePoint);
}

// One byte, plus one for each limit reached: U+20AC passes 0x80 and 0x800 and takes three.
int EncodedLength(char32_t codePoint) {
  return 1 + (codePoint >= 0x80) + (codePoint >= 0x800) + (codePoint >= kBeyond16Bits);
}

}  // namespace

// The text must not be empty. Each call removes at least one byte, even from malformed input, so
// loops over it end.
char32_t TakeFirst(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  // A single leading one bit marks a continuation byte without a lead, and no valid sequence is
  // longer than four bytes.
  if (length == 1 || length > 4) return kReplacement;

  // Keeps the payload bits of the lead byte. For E2 82 AC the length is 3 and the mask 0x0F, so
  // the value grows from 0x2 to 0x82 to 0x20AC.
  char32_t codePoint = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that does not fit stays in the text and is read afresh by the next call, so a
    // cut-off sequence does not swallow the letter after it.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    codePoint = codePoint << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  // Comparing lengths refuses overlong forms: C0 80 spells 0 in two bytes where one is enough.
  return IsScalar(codePoint) && EncodedLength(codePoint) == length ? codePoint : kReplacement;
}

void Append(std::string& text, char32_t codePoint) {
  constexpr std::array<char32_t, 4> kLeadBits{0x00, 0xC0, 0xE0, 0xF0};
  if (!IsScalar(codePoint)) codePoint = kReplacement;
  int following = EncodedLength(codePoint) - 1;
  text += static_cast<char>(kLeadBits[following] | codePoint >> (6 * following));
  while (following-- > 0) text += static_cast<char>(0x80 | (codePoint >> (6 * following) & 0x3F));
}

std::u32string Decode(std::string_view text) {
  std::u32string codePoints;
  while (!text.empty()) codePoints += TakeFirst(text);
  return codePoints;
}

std::string Encode(std::u32string_view codePoints) {
  std::string text;
  for (const char32_t codePoint : codePoints) Append(text, codePoint);
  return text;
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  for (const char32_t codePoint : Decode(text)) {
    if (codePoint < kBeyond16Bits) {
      units += static_cast<char16_t>(codePoint);
    } else {
      // U+1F600 less 0x10000 is 0xF600, which gives D83D and DE00. The lower half can skip the
      // subtraction, as 0x10000 has no bits among the last ten.
      units += static_cast<char16_t>(kHighSurrogates + ((codePoint - kBeyond16Bits) >> 10));
      units += static_cast<char16_t>(kLowSurrogates + (codePoint & 0x3FF));
    }
  }
  return units;
}

std::string FromUtf16(std::u16string_view units) {
  std::string text;
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t codePoint = units[i];
    // Zero is no low surrogate, so a high one at the very end stays unpaired and Append replaces
    // it.
    const char32_t next = i + 1 < units.size() ? units[i + 1] : 0;
    if (codePoint >= kHighSurrogates && codePoint < kLowSurrogates && next >= kLowSurrogates && next < kSurrogatesEnd) {
      codePoint = kBeyond16Bits + ((codePoint - kHighSurrogates) << 10) + (next - kLowSurrogates);
      ++i;
    }
    Append(text, codePoint);
  }
  return text;
}

bool IsValid(std::string_view text) {
  // A genuine U+FFFD survives the round trip unchanged and therefore counts as valid.
  return Repair(text) == text;
}

std::string Repair(std::string_view text) {
  return Encode(Decode(text));
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

std::size_t Length(std::string_view text) {
  return Decode(text).size();
}

std::size_t Graphemes(std::string_view text) {
  std::size_t count = 0;
  utf8proc_int32_t state = 0;
  utf8proc_int32_t last = -1;
  for (const char32_t c : Decode(text)) {
    const auto codePoint = static_cast<utf8proc_int32_t>(c);
    // The state carries over from pair to pair, because some breaks depend on more than the two
    // neighbours.
    if (last < 0 || utf8proc_grapheme_break_stateful(last, codePoint, &state)) ++count;
    last = codePoint;
  }
  return count;
}

std::string_view Prefix(std::string_view text, std::size_t count) {
  std::string_view rest = text;
  for (; count > 0 && !rest.empty(); --count) TakeFirst(rest);
  // Cuts the original bytes, so malformed sequences within the prefix are kept as they are.
  return text.substr(0, text.size() - rest.size());
}

std::string ToUpper(std::string_view text) {
  std::string upper;
  for (const char32_t c : Decode(text)) {
    // The range à to þ lies 32 above its capitals, just as a to z does; ÷ sits inside it without
    // being a letter.
    const bool small = (c >= U'a' && c <= U'z') || (c >= U'à' && c <= U'þ' && c != U'÷');
    if (c == U'ß') {
      upper += "SS";
    } else {
      Append(upper, small ? c - (U'a' - U'A') : c);
    }
  }
  return upper;
}

}  // namespace torqlet::Utf8
