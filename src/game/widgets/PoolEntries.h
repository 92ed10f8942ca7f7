#pragma once

#include <optional>
#include <vector>

#include "player/util/RewardResult.h"

namespace torqlet {

struct RewardPoolData;

/// What a pool lists, whichever of it a draw would grant.
std::vector<RewardResult> EntriesOf(const RewardPoolData& pool);

/// The entry that stands for the whole pool where there is room for one only.
std::optional<RewardResult> FirstEntryOf(const RewardPoolData& pool);

}  // namespace torqlet
