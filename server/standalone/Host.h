#pragma once

#include <sys/socket.h>

#include <string>

namespace torqlet::server {

/// The machine at the other end, by which its connections, new connections, requests and new players are counted. A
/// host on IPv6 is the /56 that a home is given at the least, so that the many /64 networks of one home are one host;
/// an IPv4 address mapped into IPv6 is the IPv4 host.
std::string HostOf(const sockaddr_storage& peer);

}  // namespace torqlet::server
