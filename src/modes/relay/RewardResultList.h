#pragma once

#include <vector>

#include "player/util/RewardResult.h"

namespace torqlet {

/// The prizes of a race, summed by type and id, in order of first appearance.
class RewardResultList {
 public:
  void Add(RewardType type, int id, int value);
  void Clear() { m_list.clear(); }
  const std::vector<RewardResult>& List() const { return m_list; }

 private:
  std::vector<RewardResult> m_list;
};

}  // namespace torqlet
