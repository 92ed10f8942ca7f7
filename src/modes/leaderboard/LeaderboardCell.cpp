/*
 * Presents one leaderboard and its current leader, and opens the full ranking on a tap. The tap
 * first goes through SubmitIfNeeded; only when that reports success is the cell redrawn and the
 * popup shown.
 */
#include "modes/leaderboard/LeaderboardCell.h"

#include "data/records/LeaderBoard.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "framework/lang/LangPack.h"
#include "framework/util/Display.h"
#include "modes/leaderboard/LeaderBoardRankingPopupData.h"
#include "player/online/LeaderBoardManager.h"
#include "ui/popup/PopupUI.h"
#include "ui/widgets/layout/AlignTools.h"

namespace torqlet {

TQ_BIND(LeaderboardCell, BgSprite, TitleLabel, DescLabel, TopRankerNicknameLabel, TopRankerAlignTools, onClick);

// The row is taken by value, so the cell can pass its own m_LeaderboardData to redraw itself.
void LeaderboardCell::Show(std::shared_ptr<const LeaderboardData> row) {
  m_LeaderboardData = std::move(row);
  // Stands until a leader is found, and so remains when there is no row, no board or no top
  // ranker.
  TopRankerNicknameLabel->SetText(LangPack::Get("NumberNone"));
  if (m_LeaderboardData) {
    const auto board = LeaderBoardManager::Instance().Get(m_LeaderboardData->LeaderboardType);
    if (board && board->GetTopRanker()) TopRankerNicknameLabel->SetText(board->GetTopRanker()->Nickname);
    Util::SetUISpriteFileName(BgSprite.Get(), m_LeaderboardData->BgSpriteName, true);
    TitleLabel->SetText(m_LeaderboardData->name());
    DescLabel->SetText(m_LeaderboardData->descript());
  }
  // Comes last because the nickname has been replaced by then; it also runs without a row.
  TopRankerAlignTools->SetAllign();
}

void LeaderboardCell::onClick() {
  if (!m_LeaderboardData) return;
  const auto onPosted = [this](bool ok) {
    // After a failure the cell keeps its present leader and no popup opens.
    if (!ok) return;
    // The player may be the leader now.
    Show(m_LeaderboardData);
    showLeaderBoard();
  };
  LeaderBoardManager::Instance().SubmitIfNeeded(m_LeaderboardData, Guard(onPosted));
}

void LeaderboardCell::showLeaderBoard() {
  PopupUI::ShowPopup(PopupType::LeaderBoardRankingPopup,
                     std::make_shared<LeaderBoardRankingPopupData>(m_LeaderboardData));
}

}  // namespace torqlet
