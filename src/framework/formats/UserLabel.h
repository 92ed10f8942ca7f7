#pragma once

#include <string>
#include <string_view>

namespace torqlet {

/// What a player may show to others in place of the device identifier, which is the secret of their login:
/// "3F2A-91C0-7B44-E1D8". It is a one-way digest, so the server finds the player by it, but nobody can log in with it.
std::string UserLabel(std::string_view deviceId);

}  // namespace torqlet
