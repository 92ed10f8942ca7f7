#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Text by code point. A malformed sequence reads as U+FFFD.
namespace torqlet::Utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

/// Removes the first code point from a text that is not empty and returns it.
char32_t TakeFirst(std::string_view& text);
void Append(std::string& text, char32_t codePoint);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);

bool IsValid(std::string_view text);
/// The text with its malformed sequences replaced.
std::string Repair(std::string_view text);
std::string_view WithoutByteOrderMark(std::string_view text);

std::size_t Length(std::string_view text);
/// The letters that a reader counts: a Thai consonant with its vowel and tone marks, an accented letter, a Hangul
/// syllable written as its parts, each count once (extended grapheme clusters).
std::size_t Graphemes(std::string_view text);
/// A limit of letters as they are seen also allows this many code points for each, which a Thai letter with its vowel
/// and tone marks or a Hangul syllable of its parts stays within: a run of leading jamo is one letter of any length.
inline constexpr std::size_t kMostCodePointsPerLetter = 4;
/// The first `count` code points.
std::string_view Prefix(std::string_view text, std::size_t count);

/// Capitalises the Latin letters of the game's languages, accented ones included.
std::string ToUpper(std::string_view text);

}  // namespace torqlet::Utf8
