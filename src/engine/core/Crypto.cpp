/*
 * Wraps OpenSSL's ciphers, digests, random bytes and Base64 for callers that hold bytes in
 * std::string. Both AES directions run through one routine, and both digests through another.
 * Where OpenSSL's answer is passed to Check, a failure becomes an exception, while input that
 * cannot be decrypted or decoded gives an empty optional. No state outlives a call.
 */
#include "engine/core/Crypto.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace torqlet::Crypto {
namespace {

const unsigned char* In(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
  return reinterpret_cast<unsigned char*>(bytes.data());
}

int Size(std::string_view bytes) {
  return static_cast<int>(bytes.size());
}

void Check(bool succeeded) {
  if (!succeeded) throw std::runtime_error("The cryptography library failed");
}

std::optional<std::string> RunAes(std::string_view input, std::string_view key, std::string_view iv, bool encrypt) {
  // One constant checks both lengths because an AES-128 key is as long as a block.
  if (key.size() != kAesBlockSize || iv.size() != kAesBlockSize) {
    throw std::invalid_argument("AES-128 takes a key and an IV of 16 bytes");
  }
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes, so one spare block is enough: 16 bytes of plain text become 32.
  std::string output(input.size() + kAesBlockSize, '\0');
  int body = 0;
  int tail = 0;
  Check(context && EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, In(key), In(iv), encrypt) == 1);
  Check(EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Size(input)) == 1);
  // When decrypting, a wrong length or bad padding shows up only here, since the last block is
  // held back until now. That is the fault of the input, hence no exception.
  if (EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail) != 1) return std::nullopt;
  output.resize(body + tail);
  return output;
}

std::string Digest(std::string_view bytes, const EVP_MD* kind) {
  // The kind sets the size: 32 bytes for SHA-256, 16 for MD5.
  std::string digest(EVP_MD_get_size(kind), '\0');
  Check(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, kind, nullptr) == 1);
  return digest;
}

}  // namespace

std::string EncryptAes128Cbc(std::string_view plain, std::string_view key, std::string_view iv) {
  return RunAes(plain, key, iv, true).value();
}

std::optional<std::string> DecryptAes128Cbc(std::string_view cipher, std::string_view key, std::string_view iv) {
  return RunAes(cipher, key, iv, false);
}

std::string Pbkdf2HmacSha1(std::string_view passphrase, std::string_view salt, int iterations, std::size_t length) {
  std::string stream(length, '\0');
  Check(PKCS5_PBKDF2_HMAC_SHA1(passphrase.data(), Size(passphrase), In(salt), Size(salt), iterations, Size(stream),
                               Out(stream)) == 1);
  return stream;
}

std::string Sha256(std::string_view bytes) {
  return Digest(bytes, EVP_sha256());
}

std::string Md5(std::string_view bytes) {
  return Digest(bytes, EVP_md5());
}

std::string RandomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  Check(RAND_bytes(Out(bytes), Size(bytes)) == 1);
  return bytes;
}

bool SecretsEqual(std::string_view a, std::string_view b) {
  // The sizes must agree first, because the comparison reads a.size() bytes from both.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string ToBase64(std::string_view bytes) {
  // Each group of three bytes, even a partial one, takes four characters: 4 bytes give 8. The NUL
  // that OpenSSL adds falls on the string's own terminator.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(Out(text), In(bytes), Size(bytes));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string packed(text);
  std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  // OpenSSL takes padding anywhere, decodes it as zeros, and passes over a trailing "-".
  const std::size_t padding = packed.ends_with("==") ? 2 : packed.ends_with('=') ? 1 : 0;
  // The first "=" must belong to the padding at the end: "Q===" counts as two, but its first
  // stands at 1, before 2. A text without any passes, as find() then gives npos.
  if (packed.size() % 4 != 0 || packed.find('=') < packed.size() - padding) return std::nullopt;
  std::string bytes(packed.size() / 4 * 3, '\0');
  if (EVP_DecodeBlock(Out(bytes), In(packed), Size(packed)) != Size(bytes)) return std::nullopt;
  // OpenSSL counts the padding as zero bytes: "QQ==" decodes to three, of which one is kept.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string ToHex(std::string_view bytes) {
  // The unsigned pointers matter: a byte of 0xff must print as "ff", not as a negative number.
  return fmt::format("{:02x}", fmt::join(In(bytes), In(bytes) + bytes.size(), ""));
}

}  // namespace torqlet::Crypto
