/*
 * Fills the inherited ranking list from the board that LeaderBoardManager holds for the type in
 * the popup's data. Nothing is requested from here, so the board has to be there already for rows
 * to appear.
 */
#include "modes/leaderboard/LeaderBoardRankingPopup.h"

#include "data/records/LeaderBoard.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "framework/lang/Amount.h"
#include "modes/leaderboard/LeaderBoardRankingPopupData.h"
#include "player/online/LeaderBoardManager.h"

namespace torqlet {

TQ_BIND(LeaderBoardRankingPopup, TitleLabel);

void LeaderBoardRankingPopup::SetPopupInfo(const PopupInfo& info) {
  if (const auto data = info.Data<LeaderBoardRankingPopupData>(); data && data->LeaderboardData) {
    TitleLabel->SetText(data->LeaderboardData->name());
    // The play-time board counts seconds.
    if (data->LeaderboardData->LeaderboardType == LeaderboardType::Playtime) {
      // Set before the entries and the own row are handed over with their scores.
      m_scoreText = [](int seconds) { return Duration(TimeSpan::FromSeconds(seconds)); };
    }
    const auto board = LeaderBoardManager::Instance().Get(data->LeaderboardData->LeaderboardType);
    // Without a board the list is emptied and the own row is left alone.
    ShowEntries(board ? board->rankings : std::vector<Entry>());
    if (board) ShowOwnRow(board->MyRanking, 0);
  }
  Base::SetPopupInfo(info);
}

}  // namespace torqlet
