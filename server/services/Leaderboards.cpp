/*
 * Keeps each player's best score per board and builds the ranking entries for replies. The
 * standings come from `transaction.boards` in rank order, while uids and nicknames come from the
 * database; Entries joins the two. Get adds the asking player's own entry through EntryOf, and
 * SubmitScore writes a standing only when it improves.
 */
#include "server/services/Leaderboards.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "server/protocol/Refusal.h"

namespace torqlet::server::Leaderboards {
namespace {

constexpr BoardId kLastBoard = 9999;

// Within these bounds a score is written with a decimal point and without an exponent, as the game's reader needs.
constexpr double kLargestScore = 1e12;
// Scores keep three decimals: 12.3456 becomes 12346 steps and is stored as 12.346.
constexpr double kStepsPerPoint = 1000;

BoardId BoardOf(const Call& call) {
  return static_cast<BoardId>(call.fields.Integer("leaderboardId", 0, kLastBoard));
}

}  // namespace

// Ranks count from 1 and the standings from 0, hence the `rank - 1`. `last` is cut to the size of
// the board, and a `first` beyond it gives an empty list.
Json Entries(Transaction& transaction, BoardId board, std::size_t first, std::size_t last) {
  const auto standings = transaction.boards.All(board);
  Json players = Json::array();
  for (std::size_t rank = first; rank <= std::min(last, standings.size()); ++rank) {
    players.push_back(standings[rank - 1].player);
  }

  // CROSS JOIN keeps the order of the list.
  Rows rows = transaction.database.Query(
      "SELECT uid, nickname FROM json_each(?) AS listed CROSS JOIN players ON players.id = listed.value",
      players.dump());
  Json entries = Json::array();
  // Walks the rows and the standings in step, which holds only while every listed player has a row
  // in the database; a missing one would shift the names after it.
  for (std::size_t rank = first; rows.Next(); ++rank) {
    Json& entry = entries.emplace_back();
    entry["rank"] = rank;
    // push_back on a null value makes it a list, so the score goes out as a list of one number.
    entry["score"].push_back(standings[rank - 1].score);
    entry["userId"] = rows.Text(0);
    entry["nickName"] = rows.Text(1);
  }
  return entries;
}

Json EntryOf(Transaction& transaction, BoardId board, PlayerId player) {
  const Standing* standing = transaction.boards.Find(board, player);
  if (!standing) return nullptr;
  // The distance from the start of the board is the rank less one, so a standing at offset 2 has
  // rank 3. Find must point into the same storage that All exposes.
  const std::size_t rank = standing - transaction.boards.All(board).data() + 1;
  Json entry = Entries(transaction, board, rank, rank).at(0);
  entry["uid"] = entry["userId"];
  return entry;
}

Json Get(Call& call) {
  const BoardId board = BoardOf(call);
  const std::int64_t first = call.fields.Integer("rankRangeMin", 1);
  // A maximum below `first` is refused, and a larger one is cut to a page: from 101 to 500 becomes
  // 101 to 200.
  const std::int64_t last = std::min<std::int64_t>(call.fields.Integer("rankRangeMax", first), first + kPageSize - 1);
  // An unknown uid gives an empty optional, which equals no player and is refused as well.
  if (call.database.QueryInteger("SELECT id FROM players WHERE uid = ?", call.fields.Text("uid")) != call.player) {
    throw Refusal(Code::Forbidden, "that is another player's uid");
  }

  Json result;
  result["leaderboard"] = {{"leaderboardId", std::to_string(board)},
                           {"leaderboardName", fmt::format("Leaderboard {}", board)},
                           {"sortType", Json::array({true})},
                           {"ranking", Entries(call, board, first, last)}};
  if (Json own = EntryOf(call, board, call.player); !own.is_null()) result["userInfo"] = std::move(own);
  return result;
}

Json SubmitScore(Call& call) {
  const BoardId board = BoardOf(call);
  // Fields refuses an empty list, so front() is valid; further numbers are ignored.
  const double score = std::round(call.fields.Numbers("score").front() * kStepsPerPoint) / kStepsPerPoint;
  if (std::abs(score) > kLargestScore) throw Refusal(Code::BadRequest, "\"score\" must be in range");

  const Standing* best = call.boards.Find(board, call.player);
  // An equal score does not replace the old one, which keeps its earlier time.
  if (!best || score > best->score) call.boards.Put(board, {score, call.now, call.player});
  return Json::object();
}

}  // namespace torqlet::server::Leaderboards
