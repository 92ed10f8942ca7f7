#pragma once

#include <string>
#include <string_view>

#include "framework/KWBehaviour.h"

namespace torqlet {

class AlignTools;
class Label;
class Sprite;

/// The ranks that come with a medal.
inline constexpr int kLastMedalRank = 3;

/// Shows the rank's medal, a blank one for rank 0, and hides the sprite for a rank without one.
void DrawRankMedal(Sprite& sprite, int rank);

/// A player's rank, nickname and score.
class PvpRankUI : public KWBehaviour {
  TQ_COMPONENT(PvpRankUI, KWBehaviour);

 public:
  /// Rank 0 is unranked.
  void Show(int rank, const std::string& nickname, int trophy);
  /// With the score written as its board counts it.
  void Show(int rank, const std::string& nickname, const std::string& score);
  void Hide() { SetActive(false); }
  /// The picture beside the score, which says what the score counts.
  const std::string& Unit() const;
  void SetUnit(std::string_view image);

 private:
  Ref<Sprite> m_iconSprite, m_unitSprite;
  Ref<Label> m_valueLabel, m_nickNameLabel, m_trophyLabel;
  Ref<AlignTools> m_alignTools;
};

}  // namespace torqlet
