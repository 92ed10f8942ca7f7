#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/popup/PopupUI.h"

namespace torqlet {

class CarUI;
class LeaderBoardRanking;
class PvpRankUI;

struct PvpUserInfoPopupData : PopupData {
  PvpUserInfoPopupData(std::shared_ptr<LeaderBoardRanking> entry, std::string scoreText)
      : PvpRank(std::move(entry)), ScoreText(std::move(scoreText)) {}

  std::shared_ptr<LeaderBoardRanking> PvpRank;
  /// The score as the board that listed the player writes it.
  std::string ScoreText;
};

/// A ranked player, and the deck that they last raced with.
class PvpUserInfoPopup : public PopupUI {
  TQ_COMPONENT(PvpUserInfoPopup, PopupUI);

 protected:
  void SetPopupInfo(const PopupInfo& info) override;

 private:
  Ref<PvpRankUI> m_rankUI;
  /// By leg.
  std::vector<Ref<CarUI>> m_deckCarUIs;
};

}  // namespace torqlet
