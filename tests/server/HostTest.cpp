#include <arpa/inet.h>
#include <gtest/gtest.h>

#include "server/standalone/Host.h"

namespace torqlet::server {
namespace {

sockaddr_storage Peer(const char* address) {
  sockaddr_storage peer{};
  if (inet_pton(AF_INET, address, &reinterpret_cast<sockaddr_in&>(peer).sin_addr) == 1) {
    peer.ss_family = AF_INET;
  } else {
    EXPECT_EQ(inet_pton(AF_INET6, address, &reinterpret_cast<sockaddr_in6&>(peer).sin6_addr), 1) << address;
    peer.ss_family = AF_INET6;
  }
  return peer;
}

TEST(Host, AnIpv4AddressIsAHostAndAnIpv6OneIsItsSlash56) {
  const std::pair<const char*, const char*> cases[] = {
      {"198.51.100.7", "198.51.100.7"},
      {"127.0.0.1", "127.0.0.1"},
      {"::ffff:198.51.100.7", "198.51.100.7"},
      {"::ffff:127.0.0.2", "127.0.0.2"},
      {"2001:db8:0:100::1", "2001:db8:0:100::/56"},
      {"2001:db8:0:1ff:aaaa:bbbb:cccc:dddd", "2001:db8:0:100::/56"},
      {"2001:db8:0:200::1", "2001:db8:0:200::/56"},
      {"2001:db8:abcd:12ff::", "2001:db8:abcd:1200::/56"},
      {"2001:db8:abcd:1300::", "2001:db8:abcd:1300::/56"},
      {"::1", "::/56"},
  };
  for (const auto& [address, host] : cases) EXPECT_EQ(HostOf(Peer(address)), host) << address;
}

}  // namespace
}  // namespace torqlet::server
