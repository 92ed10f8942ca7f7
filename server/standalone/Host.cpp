/*
 * Turns a peer's address into a text that serves as its host's key, with a prefix length at the
 * end for IPv6 alone.
 */
#include "server/standalone/Host.h"

#include <arpa/inet.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace torqlet::server {
namespace {

/// Of an IPv6 address, the bytes that name its host.
constexpr std::size_t kHostPrefixBytes = 7;

}  // namespace

std::string HostOf(const sockaddr_storage& peer) {
  std::array<char, INET6_ADDRSTRLEN> text{};
  if (peer.ss_family == AF_INET) {
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(peer).sin_addr, text.data(), text.size());
    return text.data();
  }
  in6_addr address = reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr;
  if (IN6_IS_ADDR_V4MAPPED(&address)) {
    // The last four of the 16 bytes are the IPv4 address.
    inet_ntop(AF_INET, &address.s6_addr[12], text.data(), text.size());
    return text.data();
  }
  // Clears bytes 7 to 15: a fourth group of 2345 becomes 2300, and the suffix is 7 * 8 = 56.
  std::fill(std::begin(address.s6_addr) + kHostPrefixBytes, std::end(address.s6_addr), 0);
  inet_ntop(AF_INET6, &address, text.data(), text.size());
  return fmt::format("{}/{}", text.data(), kHostPrefixBytes * 8);
}

}  // namespace torqlet::server
