/*
 * Merges server replies into a cached board and compares the player's local score with the ranked
 * one. The constructor goes through Refresh too, so a first reply without data leaves the fields
 * at their defaults.
 */
#include "data/records/LeaderBoard.h"

#include <algorithm>
#include <utility>

namespace torqlet {

LeaderBoard::LeaderBoard(LeaderboardTable::RowPtr data, const JSONObject& result) : Data(std::move(data)) {
  Refresh(result);
}

void LeaderBoard::Refresh(const JSONObject& result) {
  if (!result.HasData()) return;
  if (const auto own = result.GetJSONObject("userInfo"); own && own->Has("uid")) {
    MyRanking = std::make_shared<LeaderBoardRanking>(*own);
  }
  if (const auto board = result.GetJSONObject("leaderboard")) {
    leaderboardId = board->FindString("leaderboardId").value_or(leaderboardId);
    leaderboardName = board->FindString("leaderboardName").value_or(leaderboardName);
    sortType = board->GetBooleanList("sortType").value_or(sortType);
    // The old entries go even if the board brings no "ranking".
    rankings.clear();
    if (const auto entries = board->GetJSONList("ranking")) {
      for (const JSONObject& entry : *entries) rankings.push_back(std::make_shared<LeaderBoardRanking>(entry));
    }
    // Being stable, the sort keeps the server's order among entries of equal rank.
    std::ranges::stable_sort(rankings, {}, &LeaderBoardRanking::Rank);
  }
  UpdateDateTime = DateTime::Now();
}

bool LeaderBoard::isNeedSubmit() const {
  if (!Data) return false;
  // Without a ranked entry of the player's, a score other than 0 is enough.
  return MyRanking ? Data->GetUploadScore() > MyRanking->Score() : Data->GetUploadScore() != 0;
}

}  // namespace torqlet
