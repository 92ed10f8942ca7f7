#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/KWBehaviour.h"

namespace torqlet {

class LeaderBoardRanking;
class PvpRankUI;
class Sprite;

/// How a board writes its scores: trophies and counts as amounts, play time as a duration.
using ScoreText = std::function<std::string(int score)>;
std::string ScoreAsAmount(int score);

/// A row of the weekly ranking or of a leaderboard. A tap shows that player's deck, which is fetched the first time.
class PvpRankingCell : public KWBehaviour {
  TQ_COMPONENT(PvpRankingCell, KWBehaviour);

 public:
  /// Without an entry the row is blank.
  void Show(int index, std::shared_ptr<LeaderBoardRanking> entry, ScoreText scoreText = ScoreAsAmount);
  /// A row that stands for no entry, and takes no taps.
  void Show(bool isBackgroundVisible, int rank, const std::string& nickname, const std::string& score);
  void Hide() { SetActive(false); }

 private:
  void onClick();

  Ref<Sprite> m_bgSprite;
  Ref<PvpRankUI> m_rankUI;
  std::shared_ptr<LeaderBoardRanking> m_pvpRank;
  ScoreText m_scoreText = ScoreAsAmount;
};

}  // namespace torqlet
