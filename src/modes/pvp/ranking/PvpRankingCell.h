#pragma once

#include <memory>
#include <string>

#include "framework/KWBehaviour.h"

namespace torqlet {

class LeaderBoardRanking;
class PvpRankUI;
class Sprite;

/// A row of the weekly ranking or of a leaderboard. A tap shows that player's deck, which is fetched the first time.
class PvpRankingCell : public KWBehaviour {
  TQ_COMPONENT(PvpRankingCell, KWBehaviour);

 public:
  /// Without an entry the row is blank.
  void Show(int index, std::shared_ptr<LeaderBoardRanking> entry);
  /// A row that stands for no entry, and takes no taps.
  void Show(bool isBackgroundVisible, int rank, const std::string& nickname, int score);
  void Hide() { SetActive(false); }

 private:
  void onClick();

  Ref<Sprite> m_bgSprite;
  Ref<PvpRankUI> m_rankUI;
  std::shared_ptr<LeaderBoardRanking> m_pvpRank;
};

}  // namespace torqlet
