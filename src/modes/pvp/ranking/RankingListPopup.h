#pragma once

#include <memory>
#include <vector>

#include "modes/pvp/ranking/PvpRankingCell.h"
#include "ui/popup/PopupUI.h"

namespace torqlet {

class CUIListView;
class LeaderBoardRanking;
class ScrollView;

/// A popup that lists ranked players above the player's own row, as the part `<ranking-list>` lays them out.
class RankingListPopup : public PopupUI {
  TQ_COMPONENT(RankingListPopup, PopupUI);

 protected:
  using Entry = std::shared_ptr<LeaderBoardRanking>;

  /// An entry that is none leaves its row blank.
  void ShowEntries(std::vector<Entry> entries);
  /// Without an entry the player is shown unranked, with that score.
  void ShowOwnRow(const Entry& own, int unrankedScore);

  /// How the scores read, for the rows shown from then on.
  ScoreText m_scoreText = ScoreAsAmount;

 private:
  int OnGetItemCount() const { return static_cast<int>(m_data.size()); }
  void OnUpdateItem(int index, PvpRankingCell& cell) const;
  void scrollAlign();

  Ref<CUIListView> m_ListView;
  Ref<ScrollView> m_scrollView;
  Ref<PvpRankingCell> m_myRankCell;
  Ref<SceneObject> m_emptyObject;
  std::vector<Entry> m_data;
};

}  // namespace torqlet
