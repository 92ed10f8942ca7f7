#pragma once

#include "screens/upgrade/BuffUpgradeCell.h"

namespace torqlet {

class StatCell;

/// One car part, with a bar for its value, paid in the currency that its row names.
class PartsUpagrdeCell : public BuffUpgradeCell {
  TQ_COMPONENT(PartsUpagrdeCell, BuffUpgradeCell);

 public:
  void Show(std::shared_ptr<Buff> buff, int depth);
  void Refresh() override;

 private:
  WealthType Currency() const override;

  Ref<StatCell> m_statCell;
  /// The bar still shows another part, or none, and so has to start from nothing.
  bool isFrist = true;
};

}  // namespace torqlet
