#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/formats/Aes.h"

/// The body of a request or a reply on the wire: a signed envelope, in Base64.
namespace torqlet::Envelope {

std::string Seal(const Aes& cipher, std::string_view json, std::int64_t timestamp);

/// Accepts nothing but a correctly signed envelope, as a server must.
std::optional<std::string> Open(const Aes& cipher, std::string_view body);

/// The first reading of a reply that works: a signed envelope, a bare ciphertext, plain Base64, the text itself.
std::string DecodeReply(const Aes& cipher, std::string_view body);

}  // namespace torqlet::Envelope
