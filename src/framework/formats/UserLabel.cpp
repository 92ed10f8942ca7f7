/*
 * Hashes the device identifier behind a fixed prefix and writes the first eight bytes of the
 * digest as four groups of hex digits.
 */
#include "framework/formats/UserLabel.h"

#include <fmt/format.h>

#include "engine/core/Crypto.h"

namespace torqlet {

std::string UserLabel(std::string_view deviceId) {
  constexpr std::size_t kDigestBytes = 8;
  constexpr std::size_t kBytesPerGroup = 2;

  // Another prefix would give players different labels.
  const std::string digest = Crypto::Sha256(fmt::format("torqlet user label:{}", deviceId));
  std::string label;
  for (std::size_t i = 0; i < kDigestBytes; ++i) {
    if (i > 0 && i % kBytesPerGroup == 0) label += '-';
    label += fmt::format("{:02X}", static_cast<unsigned char>(digest[i]));
  }
  return label;
}

}  // namespace torqlet
