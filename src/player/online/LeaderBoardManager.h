#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>

#include "data/tables/LeaderboardTable.h"
#include "framework/base/ZN_Singleton.h"

namespace torqlet {

class LeaderBoard;

/// The server's leaderboards as last fetched, each reused for a minute and never saved. A callback hears whether the
/// server was reached: a refusal leaves the held board as it was. Without a network it is not called.
class LeaderBoardManager : public ZN_Singleton<LeaderBoardManager> {
 public:
  using Callback = std::function<void(bool)>;

  std::shared_ptr<LeaderBoard> Get(LeaderboardType type) const;

  /// Does nothing without a row.
  void GetServerLeaderBoard(const LeaderboardTable::RowPtr& row, bool forced, Callback callback);
  /// One after the other, in the table's order, up to the first that fails.
  void GetAllServerLeaderBoards(Callback callback) { LoadFrom(0, std::move(callback)); }
  /// Sends the player's score, and then fetches the board again.
  void Submit(const LeaderboardTable::RowPtr& row, Callback callback);
  /// Submits when the held board lacks the player's score, and else reports true at once.
  void SubmitIfNeeded(const LeaderboardTable::RowPtr& row, Callback callback);

 private:
  void LoadFrom(std::size_t rowIndex, Callback callback);

  std::map<LeaderboardType, std::shared_ptr<LeaderBoard>> m_leaderBoardDict;
};

}  // namespace torqlet
