/*
 * Keeps the ranked entries and lets the list view ask back for them by index, so a cell is filled
 * only when the list wants it. The player's own row is drawn apart from the list. Both use the
 * same score formatter, so a subclass that wants another sets it first.
 */
#include "modes/pvp/ranking/RankingListPopup.h"

#include "engine/scene/Bind.h"
#include "engine/widgets/ScrollView.h"
#include "modes/pvp/ranking/PvpRankingCell.h"
#include "player/user/TQUser.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/lists/CUIListView.h"

namespace torqlet {
namespace {

constexpr float kAlignDelaySeconds = 0.1f;

}  // namespace

TQ_BIND(RankingListPopup, m_ListView, m_scrollView, m_myRankCell, m_emptyObject);

void RankingListPopup::ShowEntries(std::vector<Entry> entries) {
  PlayEffect("wheel_out");
  // Stored before Init, whose callbacks read the count and the rows from here.
  m_data = std::move(entries);
  m_emptyObject->SetActive(m_data.empty());
  m_ListView->Init<PvpRankingCell>([this] { return OnGetItemCount(); },
                                   [this](int index, PvpRankingCell& cell) { OnUpdateItem(index, cell); });
  Invoke("scrollAlign", kAlignDelaySeconds, [this] { scrollAlign(); });
}

void RankingListPopup::ShowOwnRow(const Entry& own, int unrankedScore) {
  own ? m_myRankCell->Show(0, own, m_scoreText)
      : m_myRankCell->Show(true, 0, TQUser::Instance().Nickname(), m_scoreText(unrankedScore));
}

void RankingListPopup::OnUpdateItem(int index, PvpRankingCell& cell) const {
  // An index past the end hides the cell instead of reading beyond the entries.
  index < OnGetItemCount() ? cell.Show(index, m_data[index], m_scoreText) : cell.Hide();
}

void RankingListPopup::scrollAlign() {
  m_scrollView->RestrictWithinBounds();
}

}  // namespace torqlet
