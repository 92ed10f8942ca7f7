#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/server/client/ServerProcess.h"

namespace torqlet::server {

/// True inside the network namespace that RunInPrivateNetwork made.
bool InPrivateNetwork();

/// Why no such namespace can be made here, or nothing when one can.
std::optional<std::string> PrivateNetworkRefusal();

/// Becomes this program again with `arguments`, in a private network; returns only when that cannot be done.
void BecomeInPrivateNetwork(const std::vector<std::string>& arguments);

/// Runs this program again with `arguments` in a user and network namespace of its own (`unshare -rn`), where many
/// hosts can be played on the loopback device, and returns its result; nothing when such a namespace is not allowed
/// here, with the reason in `refusal`.
std::optional<CommandResult> RunInPrivateNetwork(const std::vector<std::string>& arguments, std::string& refusal);

/// Inside: brings the loopback device up and puts these addresses on it. Throws when they cannot be added.
void AddLoopbackAddresses(const std::vector<std::string>& addresses);

}  // namespace torqlet::server
