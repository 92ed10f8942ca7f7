#pragma once

#include "screens/upgrade/BuffUpgradeCell.h"

namespace torqlet {

/// One upgrade of the garage or the earnings, with its value now and next. It always costs diamonds.
class OtherUpgradeCell : public BuffUpgradeCell {
  TQ_COMPONENT(OtherUpgradeCell, BuffUpgradeCell);

 public:
  void Show(std::shared_ptr<Buff> buff, int depth);
  void Refresh() override;

 private:
  WealthType Currency() const override { return WealthType::Dia; }

  Ref<Label> m_subDescLabel, m_currentValueLabel, m_nextValueLabel;
};

}  // namespace torqlet
