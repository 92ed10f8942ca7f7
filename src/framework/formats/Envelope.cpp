/*
 * Wraps a signed envelope in one more layer of Base64 and unwraps it again, strictly through Open
 * or leniently through DecodeReply.
 */
#include "framework/formats/Envelope.h"

#include "engine/core/Crypto.h"
#include "framework/formats/TextCodecs.h"

namespace torqlet::Envelope {

std::string Seal(const Aes& cipher, std::string_view json, std::int64_t timestamp) {
  return Crypto::ToBase64(cipher.Encrypt(json, Aes::Type::Default, timestamp));
}

std::optional<std::string> Open(const Aes& cipher, std::string_view body) {
  const auto envelope = Crypto::FromBase64(body);
  return envelope ? cipher.Decrypt(*envelope, Aes::Type::Default) : std::nullopt;
}

std::string DecodeReply(const Aes& cipher, std::string_view body) {
  const auto bytes = Util::IsValidBase64String(body) ? Crypto::FromBase64(body) : std::nullopt;
  if (!bytes) return std::string(body);
  // The envelope goes first because its tag settles the matter. A failed reading falls through to
  // the next, so a result does not prove a signature.
  for (const Aes::Type type : {Aes::Type::Default, Aes::Type::Simple}) {
    if (auto plain = cipher.Decrypt(*bytes, type)) return std::move(*plain);
  }
  return *bytes;
}

}  // namespace torqlet::Envelope
