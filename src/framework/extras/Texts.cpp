/*
 * Digests, cuts, scrambles and hands on short texts. The upper-case digests of bytes and of text
 * meet in one helper, while the file digests hash a file's whole content and differ only in case.
 * The scrambling pair shares one XOR step, so decoding undoes encoding as long as the settings'
 * key stays the same. No function here keeps state between calls.
 */
#include "framework/extras/Texts.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Assets.h"
#include "engine/core/Crypto.h"
#include "engine/core/DateTime.h"
#include "engine/core/Settings.h"
#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"
#include "engine/platform/Device.h"
#include "engine/platform/Url.h"

namespace torqlet::Util {
namespace {

constexpr char32_t kLastAscii = 0x7F;

std::string UpperDigest(std::string_view bytes) {
  return Utf8::ToUpper(Crypto::ToHex(Crypto::Md5(bytes)));
}

/// Its own inverse. Only the key's low seven bits are used, so that a surrogate stays one.
std::string Scramble(std::string_view text) {
  // The key index counts UTF-16 units, not bytes, and wraps at the key's end. Where the key has
  // 'K' (0x4B), 'a' (0x61) becomes '*' (0x2A), and the same XOR brings it back.
  const std::string& userNameKey = Settings::Instance().scramblerKey;
  std::u16string units = Utf8::ToUtf16(text);
  for (std::size_t i = 0; i < units.size(); ++i) units[i] ^= userNameKey[i % userNameKey.size()] & kLastAscii;
  return Utf8::FromUtf16(units);
}

}  // namespace

std::string MD5(std::span<const std::uint8_t> bytes) {
  return UpperDigest(std::string(bytes.begin(), bytes.end()));
}

std::string MD5(std::string_view str) {
  std::string ascii;
  for (const char32_t c : Utf8::Decode(str)) ascii += c <= kLastAscii ? static_cast<char>(c) : '?';
  return UpperDigest(ascii);
}

std::string MD5(std::string_view str, Encoding encoding) {
  return UpperDigest(GetBytes(str, encoding));
}

std::string MD5File(const std::filesystem::path& path) {
  const auto bytes = ReadFile(path);
  if (!bytes) throw std::runtime_error(fmt::format("{} cannot be read", path.native()));
  return Crypto::ToHex(Crypto::Md5(*bytes));
}

std::string MD5File2(const std::filesystem::path& path) {
  return Utf8::ToUpper(MD5File(path));
}

std::string CutLongText(std::string_view longText, int byteLength) {
  std::string kept;
  for (const char32_t c : Utf8::Decode(longText)) {
    // The dots are not charged to the budget: "abc" with 2 gives "ab...", and with 3 it comes back
    // whole.
    byteLength -= c <= kLastAscii ? 1 : 2;
    if (byteLength < 0) return kept + "...";
    Utf8::Append(kept, c);
  }
  return kept;
}

std::string SubStringB(std::string_view str, int nStart, int nLen) {
  std::size_t start = std::min<std::size_t>(std::max(nStart, 0), str.size());
  std::size_t end = std::min(start + std::max(nLen, 0), str.size());
  // A UTF-8 continuation byte has 10 as its top bits. The start moves forward and the end backward
  // off such bytes, so bytes 0 to 2 of "aéb" give "a" and not half of the é.
  const auto isInsideCharacter = [&](std::size_t at) { return at < str.size() && (str[at] & 0xC0) == 0x80; };
  while (isInsideCharacter(start)) ++start;
  while (end > start && isInsideCharacter(end)) --end;
  return end > start ? std::string(str.substr(start, end - start)) : "";
}

std::string GetPlainToEnc64(std::string_view a) {
  return Base64Encode(Scramble(a));
}

std::string GetEnc64ToPlain(std::string_view a) {
  return Scramble(Base64Decode(a));
}

void SendMail(std::string_view address, std::string_view subject, std::string_view body) {
  std::vector<std::string> halves;
  // Escaping the parts on their own keeps the @ between them literal.
  for (const std::string_view half : Split(address, '@')) halves.push_back(Url::Escape(half));
  Device::Instance().OpenURL(
      fmt::format("mailto:{}?subject={}&body={}", fmt::join(halves, "@"), Url::Escape(subject), Url::Escape(body)));
}

std::string GetDeviceKey() {
  constexpr std::int64_t kStepsPerMillisecond = 10'000;
  return std::to_string(DateTime::Now().Ticks() * kStepsPerMillisecond);
}

void CreateDirectory(std::string path) {
  std::ranges::replace(path, '\\', '/');
  if (!path.empty()) std::filesystem::create_directories(path);
}

}  // namespace torqlet::Util
