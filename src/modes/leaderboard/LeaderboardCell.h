#pragma once

#include <memory>

#include "framework/KWBehaviour.h"

namespace torqlet {

class AlignTools;
class Label;
class Sprite;
struct LeaderboardData;

/// One leaderboard with its leader. A tap opens it, after sending the player's score if the server lacks that.
class LeaderboardCell : public KWBehaviour {
  TQ_COMPONENT(LeaderboardCell, KWBehaviour);

 public:
  void Show(std::shared_ptr<const LeaderboardData> row);
  void onClick();
  void showLeaderBoard();

 private:
  Ref<Sprite> BgSprite;
  Ref<Label> TitleLabel, DescLabel, TopRankerNicknameLabel;
  Ref<AlignTools> TopRankerAlignTools;
  std::shared_ptr<const LeaderboardData> m_LeaderboardData;
};

}  // namespace torqlet
