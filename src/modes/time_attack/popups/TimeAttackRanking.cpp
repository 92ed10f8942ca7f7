/*
 * Chains the fetch, the optional sending of the score and the opening of the popup.
 */
#include "modes/time_attack/popups/TimeAttackRanking.h"

#include "modes/leaderboard/LeaderBoardRankingPopupData.h"
#include "player/online/LeaderBoardManager.h"
#include "ui/popup/PopupUI.h"

namespace torqlet {

void ShowTimeAttackRanking(const Lifetime& opener, bool postsScore) {
  const auto board = LeaderboardTable::GetData(LeaderboardType::TimeAttackRanking);
  const LeaderBoardManager::Callback open = opener.Guard([board](bool loaded) {
    if (loaded)
      PopupUI::ShowPopup(PopupType::LeaderBoardRankingPopup, std::make_shared<LeaderBoardRankingPopupData>(board));
  });
  LeaderBoardManager::Instance().GetServerLeaderBoard(board, false, [board, open, postsScore](bool loaded) {
    // A failed fetch goes straight to `open`, which then shows nothing. Otherwise `open` runs
    // after the submission and depends on its outcome.
    if (!loaded || !postsScore) return open(loaded);
    LeaderBoardManager::Instance().SubmitIfNeeded(board, open);
  });
}

}  // namespace torqlet
