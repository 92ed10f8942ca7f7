#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/records/LeaderBoardRanking.h"
#include "data/tables/LeaderboardTable.h"
#include "engine/core/DateTime.h"

namespace torqlet {

/// A leaderboard as last fetched from the server.
class LeaderBoard : public Nullable {
 public:
  LeaderBoard(LeaderboardTable::RowPtr data, const JSONObject& result);

  LeaderboardTable::RowPtr Data;
  std::string leaderboardId;
  std::string leaderboardName;
  std::vector<bool> sortType;
  /// The best first.
  std::vector<std::shared_ptr<LeaderBoardRanking>> rankings;
  std::shared_ptr<LeaderBoardRanking> MyRanking;
  DateTime UpdateDateTime;

  /// Takes the "result" of a reply. What it lacks stays as it was.
  void Refresh(const JSONObject& result);

  std::shared_ptr<LeaderBoardRanking> GetTopRanker() const { return rankings.empty() ? nullptr : rankings.front(); }
  /// The player has a score that the server lacks, or a better one.
  bool isNeedSubmit() const;
};

}  // namespace torqlet
