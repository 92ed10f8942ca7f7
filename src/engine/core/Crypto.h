#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Ciphers, digests and their text forms. Bytes travel in std::string. Safe from any thread.
namespace torqlet::Crypto {

inline constexpr std::size_t kAesBlockSize = 16;

/// AES-128 in CBC mode with PKCS#7 padding. Key and IV have kAesBlockSize bytes each.
std::string EncryptAes128Cbc(std::string_view plain, std::string_view key, std::string_view iv);
/// Nothing when the length or the padding is wrong.
std::optional<std::string> DecryptAes128Cbc(std::string_view cipher, std::string_view key, std::string_view iv);

std::string Pbkdf2HmacSha1(std::string_view passphrase, std::string_view salt, int iterations, std::size_t length);
std::string Sha256(std::string_view bytes);
std::string Md5(std::string_view bytes);

/// Fit for keys and tokens.
std::string RandomBytes(std::size_t count);
/// Takes the same time wherever two texts of one length differ.
bool SecretsEqual(std::string_view a, std::string_view b);

/// The standard alphabet, padded, on one line.
std::string ToBase64(std::string_view bytes);
/// Ignores white space; nothing for any other departure from the standard form.
std::optional<std::string> FromBase64(std::string_view text);
/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);

}  // namespace torqlet::Crypto
