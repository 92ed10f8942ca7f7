#pragma once

#include "modes/pvp/ranking/RankingListPopup.h"

namespace torqlet {

class Label;

/// The best hundred of one leaderboard, as LeaderBoardManager holds it.
class LeaderBoardRankingPopup : public RankingListPopup {
  TQ_COMPONENT(LeaderBoardRankingPopup, RankingListPopup);

 protected:
  void SetPopupInfo(const PopupInfo& info) override;

 private:
  Ref<Label> TitleLabel;
};

}  // namespace torqlet
