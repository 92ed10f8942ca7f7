/*
 * Turns the parallel lists of a reward pool into reward entries, or into just the first of them.
 */
#include "game/widgets/PoolEntries.h"

#include <algorithm>

#include "data/tables/RewardPoolTable.h"

namespace torqlet {

std::vector<RewardResult> EntriesOf(const RewardPoolData& pool) {
  // The shortest list sets the count, so no index runs past an end: lengths 3, 3 and 2 give two
  // entries.
  const std::size_t count = std::min({pool.RewardTypes.size(), pool.RewardIDs.size(), pool.RewardValues.size()});
  std::vector<RewardResult> entries;
  for (std::size_t i = 0; i < count; ++i)
    entries.emplace_back(pool.RewardTypes[i], pool.RewardIDs[i], pool.RewardValues[i]);
  return entries;
}

std::optional<RewardResult> FirstEntryOf(const RewardPoolData& pool) {
  const auto entries = EntriesOf(pool);
  return entries.empty() ? std::nullopt : std::optional(entries.front());
}

}  // namespace torqlet
