#pragma once

#include <memory>
#include <vector>

#include "ui/popup/PopupUI.h"

namespace torqlet {

class CarUI;
class LeaderBoardRanking;
class PvpRankUI;

struct PvpUserInfoPopupData : PopupData {
  explicit PvpUserInfoPopupData(std::shared_ptr<LeaderBoardRanking> entry) : PvpRank(std::move(entry)) {}

  std::shared_ptr<LeaderBoardRanking> PvpRank;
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
