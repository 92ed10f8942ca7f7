#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "framework/formats/TextCodecs.h"

namespace torqlet::Util {

/// The digest in upper-case hexadecimal.
std::string MD5(std::span<const std::uint8_t> bytes);
/// Of the text in ASCII, in which any other character becomes "?".
std::string MD5(std::string_view str);
std::string MD5(std::string_view str, Encoding encoding);
/// In lower case and in upper case. Both throw std::runtime_error for a file that cannot be read.
std::string MD5File(const std::filesystem::path& path);
std::string MD5File2(const std::filesystem::path& path);

inline std::size_t TextByteLength(std::string_view text) {
  return text.size();
}

/// Cuts the text, and adds "...", where it outgrows the budget. An ASCII character costs 1 and any other 2.
std::string CutLongText(std::string_view longText, int byteLength);
/// The whole characters within that range of bytes.
std::string SubStringB(std::string_view str, int nStart, int nLen);

/// Hides a user name from a casual look, with the settings' scrambler key. This is no encryption.
std::string GetPlainToEnc64(std::string_view a);
/// Throws std::invalid_argument for a text that is not Base64.
std::string GetEnc64ToPlain(std::string_view a);

/// Opens a new message in the player's mail program.
void SendMail(std::string_view address, std::string_view subject, std::string_view body);

/// The local time in steps of 100 ns since the year 1.
std::string GetDeviceKey();

/// Makes every missing level. A backslash separates levels too.
void CreateDirectory(std::string path);

}  // namespace torqlet::Util
