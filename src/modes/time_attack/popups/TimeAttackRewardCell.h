#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace torqlet {

class Label;
class RewardCell;

/// One goal time of a floor, with what beating it pays.
class TimeAttackRewardCell : public Component {
  TQ_COMPONENT(TimeAttackRewardCell, Component);

 public:
  void Show(float goalSeconds, int poolID);

 private:
  Ref<Label> m_descLabel;
  std::vector<Ref<RewardCell>> m_rewardCells;
};

}  // namespace torqlet
