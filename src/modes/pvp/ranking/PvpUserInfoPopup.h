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
  PvpUserInfoPopupData(std::shared_ptr<LeaderBoardRanking> entry, std::string scoreText, std::string unit)
      : PvpRank(std::move(entry)), ScoreText(std::move(scoreText)), Unit(std::move(unit)) {}

  std::shared_ptr<LeaderBoardRanking> PvpRank;
  /// The score as the board that listed the player writes it, and the picture that says what it counts.
  std::string ScoreText, Unit;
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
