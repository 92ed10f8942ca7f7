#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace torqlet {

/// Plays one saved game in child processes and ends each with SIGKILL at a random moment. After each kill the next must
/// load exactly what there was before the action under way, or exactly what that action was to leave; otherwise this
/// throws Violation. Returns how many kills fell in which action, and with which of the two outcomes.
///
/// It forks, so the calling process must not have run the game or any thread.
std::map<std::string, int> KillRepeatedly(std::uint64_t seed, int kills);

}  // namespace torqlet
