/*
 * Sums prizes as they come in: a matching type and id raises the existing entry, and anything else
 * is appended.
 */
#include "modes/relay/RewardResultList.h"

#include <algorithm>

namespace torqlet {

void RewardResultList::Add(RewardType type, int id, int value) {
  const auto same = std::ranges::find_if(
      m_list, [&](const RewardResult& entry) { return entry.RewardType == type && entry.ID == id; });
  if (same == m_list.end()) {
    m_list.emplace_back(type, id, value);
  } else {
    same->Value += value;
  }
}

}  // namespace torqlet
