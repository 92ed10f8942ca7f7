#pragma once

#include "modes/pvp/ranking/RankingListPopup.h"

namespace torqlet {

/// The weekly ranking that PvpManager holds. TQUtil::ShowPvpRankingPopup fetches it first.
class PvpRankingPopup : public RankingListPopup {
  TQ_COMPONENT(PvpRankingPopup, RankingListPopup);

 protected:
  void HandleStart() override;

 private:
  void onClickRewardInfo();
};

}  // namespace torqlet
