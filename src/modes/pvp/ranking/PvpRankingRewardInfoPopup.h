#pragma once

#include <vector>

#include "ui/popup/PopupUI.h"

namespace torqlet {

class PvpRankingInfoCell;

/// What each band of the weekly ranking wins. The best band is the one with the highest id, and comes first.
class PvpRankingRewardInfoPopup : public PopupUI {
  TQ_COMPONENT(PvpRankingRewardInfoPopup, PopupUI);

 protected:
  void HandleStart() override;

 private:
  std::vector<Ref<PvpRankingInfoCell>> m_cells;
};

}  // namespace torqlet
