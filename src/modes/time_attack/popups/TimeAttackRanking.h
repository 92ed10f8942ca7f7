#pragma once

#include "engine/core/Lifetime.h"

namespace torqlet {

/// Fetches the time attack's leaderboard and opens it, unless the fetch fails or the opener has gone by then. With
/// `postsScore`, a best score that the board lacks is sent first.
void ShowTimeAttackRanking(const Lifetime& opener, bool postsScore);

}  // namespace torqlet
