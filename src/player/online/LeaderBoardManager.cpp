/*
 * Holds one leaderboard per type and asks the server for it when it is missing, stale or forced.
 * Work that takes several requests is chained through callbacks: LoadFrom goes through the table
 * row by row, and a submitted score is followed by a new fetch.
 */
#include "player/online/LeaderBoardManager.h"

#include "data/records/LeaderBoard.h"
#include "framework/Config.h"
#include "net/TQWWW.h"

namespace torqlet {
namespace {

constexpr int kListedRanks = 100;
constexpr double kFreshSeconds = 60;

bool IsFresh(const LeaderBoard& board) {
  const double age = (DateTime::Now() - board.UpdateDateTime).TotalSeconds();
  // A negative age means that the clock was set back since the update, so the board counts as
  // stale.
  return age >= 0 && age <= kFreshSeconds;
}

}  // namespace

std::shared_ptr<LeaderBoard> LeaderBoardManager::Get(LeaderboardType type) const {
  const auto held = m_leaderBoardDict.find(type);
  return held == m_leaderBoardDict.end() ? nullptr : held->second;
}

void LeaderBoardManager::GetServerLeaderBoard(const LeaderboardTable::RowPtr& row, bool forced, Callback callback) {
  if (!row) return;
  if (const auto held = Get(row->LeaderboardType); !forced && held && IsFresh(*held)) return callback(true);

  const JSONObject request{{"leaderboardId", row->LeaderboardID},
                           {"rankRangeMin", 1},
                           {"rankRangeMax", kListedRanks},
                           {"uid", TQWWW::login().UID.value_or("")}};
  TQWWW::instance().Send(Config::URL_LEADERBOARD_GET, request, [this, row, callback](bool ok, const JSONObject& reply) {
    if (const auto result = TQWWW::ResultOf(reply)) {
      // The lookup inserts an empty pointer for a new type, which the else branch fills. A held
      // board is refreshed in place, so pointers handed out by Get show the new ranks.
      if (auto& held = m_leaderBoardDict[row->LeaderboardType]) {
        held->Refresh(*result);
      } else {
        held = std::make_shared<LeaderBoard>(row, *result);
      }
    }
    callback(ok);
  });
}

void LeaderBoardManager::LoadFrom(std::size_t rowIndex, Callback callback) {
  const auto& rows = LeaderboardTable::Datas();
  if (rowIndex >= rows.size()) return callback(true);
  GetServerLeaderBoard(rows[rowIndex], false, [this, rowIndex, callback](bool ok) {
    // The next row is asked for only after this one has answered. The first failure ends the chain
    // with false, and boards already loaded stay held.
    ok ? LoadFrom(rowIndex + 1, callback) : callback(false);
  });
}

void LeaderBoardManager::SubmitIfNeeded(const LeaderboardTable::RowPtr& row, Callback callback) {
  const auto held = Get(row->LeaderboardType);
  // A board not yet held counts as nothing to submit, so it has to be fetched before this can send
  // a score.
  if (!held || !held->isNeedSubmit()) return callback(true);
  Submit(row, std::move(callback));
}

void LeaderBoardManager::Submit(const LeaderboardTable::RowPtr& row, Callback callback) {
  const JSONObject request{{"leaderboardId", row->LeaderboardID}, {"score", std::vector{row->GetUploadScore()}}};
  TQWWW::instance().Send(Config::URL_LEADERBOARD_SUBMIT, request, [this, row, callback](bool ok, const JSONObject&) {
    // Forced, because a board less than a minute old would otherwise be kept without the score
    // just sent.
    ok ? GetServerLeaderBoard(row, true, callback) : callback(false);
  });
}

}  // namespace torqlet
