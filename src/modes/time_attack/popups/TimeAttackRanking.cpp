#include "modes/time_attack/popups/TimeAttackRanking.h"

#include "modes/leaderboard/LeaderBoardRankingPopupData.h"
#include "player/LeaderBoardManager.h"
#include "ui/popup/PopupUI.h"

namespace torqlet {

void ShowTimeAttackRanking(const Lifetime& opener) {
  const auto board = LeaderboardTable::GetData(LeaderboardType::TimeAttackRanking);
  auto open = opener.Guard([board](bool loaded) {
    if (loaded)
      PopupUI::ShowPopup(PopupType::LeaderBoardRankingPopup, std::make_shared<LeaderBoardRankingPopupData>(board));
  });
  LeaderBoardManager::Instance().GetServerLeaderBoard(board, false, std::move(open));
}

}  // namespace torqlet
