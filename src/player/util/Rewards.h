#pragma once

#include <memory>
#include <vector>

#include "player/util/RewardResult.h"

namespace torqlet {

struct RewardPoolData;

namespace TQUtil {

/// Grants one reward. A value below 1, an id without a row, and an item (which only a pool can open) grant nothing.
/// A car with the grade -1 draws its own; one that finds no slot waits in the overflow storage.
void ReceiveReward(RewardType type, int id, int value, int fixedStatGrade = -1);
void ReceiveReward(const RewardResult& reward);

/// Opens a pool and returns what it granted, summed by type and id, in order of first appearance. `count` is the number
/// of draws of a `Random` pool; a `UnifiedRandom` pool shares out `count` times its first value, plus `extraCount`.
std::vector<RewardResult> ReceiveRewardPool(const std::shared_ptr<const RewardPoolData>& pool, int count = 1,
                                            int extraCount = 0);

}  // namespace TQUtil
}  // namespace torqlet
