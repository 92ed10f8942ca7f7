#include "server/Nickname.h"

#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <span>

#include "engine/core/Utf8.h"

namespace torqlet::server::Nickname {
namespace {

constexpr int kLongest = 12;
constexpr int kMostMarksInARow = 3;
constexpr utf8proc_int32_t kSpace = 0x20;
/// Drawn as nothing, though a letter or a symbol by their categories.
constexpr utf8proc_int32_t kBlankBraille = 0x2800;
constexpr utf8proc_int32_t kNullNotehead = 0x1D159;
/// Longer than any canonical decomposition.
constexpr utf8proc_ssize_t kLongestDecomposition = 8;

bool IsMark(utf8proc_category_t category) {
  return category == UTF8PROC_CATEGORY_MN || category == UTF8PROC_CATEGORY_MC || category == UTF8PROC_CATEGORY_ME;
}

/// A letter, digit, punctuation or symbol, which draws something of its own rather than on another.
bool IsBase(utf8proc_category_t category) {
  return (category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO) ||
         (category >= UTF8PROC_CATEGORY_ND && category <= UTF8PROC_CATEGORY_SO);
}

/// Controls, formatting (which the bidirectional controls are), line breaks, private use, noncharacters and what is not
/// assigned yet; every blank but the space; and what a font draws as nothing.
bool IsShown(utf8proc_int32_t character) {
  const utf8proc_property_t& property = *utf8proc_get_property(character);
  switch (property.category) {
    case UTF8PROC_CATEGORY_CN:
    case UTF8PROC_CATEGORY_CC:
    case UTF8PROC_CATEGORY_CF:
    case UTF8PROC_CATEGORY_CS:
    case UTF8PROC_CATEGORY_CO:
    case UTF8PROC_CATEGORY_ZL:
    case UTF8PROC_CATEGORY_ZP:
      return false;
    case UTF8PROC_CATEGORY_ZS:
      return character == kSpace;
    default:
      return !property.ignorable && character != kBlankBraille && character != kNullNotehead;
  }
}

}  // namespace

bool IsAllowed(std::string_view name) {
  if (name.empty() || name.front() == ' ' || name.back() == ' ') return false;
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(name.data());
  int marksInARow = 0;
  bool drawsSomething = false;
  for (std::size_t at = 0; at < name.size();) {
    utf8proc_int32_t character = 0;
    const auto length = utf8proc_iterate(bytes + at, static_cast<utf8proc_ssize_t>(name.size() - at), &character);
    if (length <= 0 || !IsShown(character)) return false;
    // A precomposed letter carries the marks that it decomposes into.
    std::array<utf8proc_int32_t, kLongestDecomposition> parts{};
    const auto count = utf8proc_decompose_char(character, parts.data(), parts.size(), UTF8PROC_DECOMPOSE, nullptr);
    for (const utf8proc_int32_t part :
         std::span(parts).first(static_cast<std::size_t>(std::clamp(count, 0L, kLongestDecomposition)))) {
      const utf8proc_category_t category = utf8proc_category(part);
      marksInARow = IsMark(category) ? marksInARow + 1 : 0;
      if (marksInARow > kMostMarksInARow) return false;
      drawsSomething = drawsSomething || IsBase(category);
    }
    at += static_cast<std::size_t>(length);
  }
  // Counted as the player sees them, as the game's field counts them: a Thai letter with its marks is one.
  return drawsSomething && Utf8::Graphemes(name) <= kLongest &&
         Utf8::Length(name) <= kLongest * Utf8::kMostCodePointsPerLetter;
}

std::string Key(std::string_view name) {
  utf8proc_uint8_t* mapped = nullptr;
  const auto options = static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE | UTF8PROC_COMPAT |
                                                      UTF8PROC_CASEFOLD | UTF8PROC_IGNORE);
  const auto length = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(name.data()),
                                   static_cast<utf8proc_ssize_t>(name.size()), &mapped, options);
  const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owner(mapped, &std::free);
  if (length < 0) return std::string(name);
  return {reinterpret_cast<const char*>(mapped), static_cast<std::size_t>(length)};
}

}  // namespace torqlet::server::Nickname
