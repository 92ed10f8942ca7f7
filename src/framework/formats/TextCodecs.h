#pragma once

#include <string>
#include <string_view>

namespace torqlet::Util {

enum class Encoding { UTF8, UTF16 };

/// UTF-16 is little-endian.
std::string GetBytes(std::string_view text, Encoding encoding);

std::string Base64Encode(std::string_view src, Encoding encoding = Encoding::UTF8);

/// A quick look, not a proof: the text does not begin like a JSON object and ends in a whole Base64 group.
bool IsValidBase64String(std::string_view text);

/// Throws std::invalid_argument for a text that is not Base64.
std::string Base64Decode(std::string_view src, Encoding encoding = Encoding::UTF8);

/// The text after a round trip through that encoding, which replaces what is malformed.
std::string GetUTF16Encoding(std::string_view text);
std::string GetUTF8Encoding(std::string_view text);

}  // namespace torqlet::Util
