/*
 * Encrypts and decrypts text with AES-128 in CBC mode and, for an envelope, adds a salted SHA-256
 * tag. The constructor derives key and IV once, and the const methods only read them. Decrypting
 * an envelope checks the tag first, then passes the decoded ciphertext back through the bare form.
 */
#include "framework/formats/Aes.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Crypto.h"

namespace torqlet {
namespace {

constexpr int kKeyIterations = 1000;

/// Removes the envelope's first field and returns it; empty when none is left.
std::string_view TakeField(std::string_view& envelope) {
  const std::string_view field = envelope.substr(0, envelope.find(':'));
  // The last field has no colon after it, so the count is capped at what is left. "12:ab" gives
  // "12" and leaves "ab"; the next call leaves nothing.
  envelope.remove_prefix(std::min(field.size() + 1, envelope.size()));
  return field;
}

}  // namespace

Aes::Aes(std::string passphrase, std::string salt) : DefaultKey(std::move(passphrase)), Salt(std::move(salt)) {
  // One stream of two blocks is halved into key and IV. It is derived from the members because the
  // parameters have been moved from by now.
  const std::string stream = Crypto::Pbkdf2HmacSha1(DefaultKey, Salt, kKeyIterations, 2 * Crypto::kAesBlockSize);
  m_key = stream.substr(0, Crypto::kAesBlockSize);
  m_iv = stream.substr(Crypto::kAesBlockSize);
}

std::string Aes::Encrypt(std::string_view textToEncrypt, Type type, std::int64_t timestamp) const {
  if (type == Type::None) return std::string(textToEncrypt);
  std::string cipher = Crypto::EncryptAes128Cbc(textToEncrypt, m_key, m_iv);
  if (type != Type::Default) return cipher;
  const std::string stamp = std::to_string(std::max<std::int64_t>(timestamp, 0));
  const std::string base64 = Crypto::ToBase64(cipher);
  // The tag covers the Base64 text, not the raw ciphertext, so that it can be checked before
  // anything is decoded.
  return fmt::format("{}:{}:{}", stamp, base64, Tag(base64, stamp));
}

std::optional<std::string> Aes::Decrypt(std::string_view textToDecrypt, Type type) const {
  if (type == Type::None) return std::string(textToDecrypt);
  if (type == Type::Simple) return Crypto::DecryptAes128Cbc(textToDecrypt, m_key, m_iv);
  if (type != Type::Default) return std::nullopt;

  const std::string_view timestamp = TakeField(textToDecrypt);
  const std::string_view base64 = TakeField(textToDecrypt);
  if (!Crypto::SecretsEqual(TakeField(textToDecrypt), Tag(base64, timestamp))) return std::nullopt;
  const auto cipher = Crypto::FromBase64(base64);
  return cipher ? Decrypt(*cipher, Type::Simple) : std::nullopt;
}

std::string Aes::ByteToString(std::string_view bytes) {
  return Crypto::ToHex(bytes);
}

std::string Aes::Tag(std::string_view base64, std::string_view timestamp) const {
  return ByteToString(Crypto::Sha256(fmt::format("{}{}{}", base64, Salt, timestamp)));
}

}  // namespace torqlet
