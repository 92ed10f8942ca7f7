#pragma once

#include "engine/core/Lifetime.h"

namespace torqlet {

/// Fetches the time attack's leaderboard and opens it, unless the fetch fails or the opener has gone by then.
void ShowTimeAttackRanking(const Lifetime& opener);

}  // namespace torqlet
