/*
 * Keeps trophies in the players table and copies them to two boards: FindEnemy draws on the
 * opponent board, Ranking shows the weekly one. SetPvpInfo stores a deck before it puts the player
 * on the opponent board. Start sets a flag that Result demands and clears, so one start allows one
 * result. CloseWeekIfOver mails the ranks and resets the players on the weekly board, then records
 * the next end.
 */
#include "server/services/Pvp.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "server/protocol/Refusal.h"
#include "server/services/Accounts.h"
#include "server/services/Leaderboards.h"
#include "server/services/Mailbox.h"

namespace torqlet::server::Pvp {
namespace {

constexpr std::size_t kLongestDeck = 16 * 1024;
constexpr std::size_t kLongestUid = 64;
constexpr std::int64_t kMostEnemies = 10;
constexpr std::string_view kNpcPrefix = "PvpNpc_";
constexpr std::chrono::hours kWeekEndsAt{15};

void StoreDeck(Database& database, PlayerId player, const Fields& fields) {
  database.Run("REPLACE INTO decks VALUES (?, ?)", player, fields.Text("pvpInfo", kLongestDeck));
}

// Refuses a uid without the prefix before looking it up, so that neither AddNpcs nor DeleteNpc
// changes another player's row. Empty when the prefix is right but no row has the uid.
std::optional<PlayerId> FindNpc(Database& database, const std::string& uid) {
  if (!uid.starts_with(kNpcPrefix)) throw Refusal(Code::Forbidden, "that is not a computer opponent's uid");
  return database.QueryInteger("SELECT id FROM players WHERE uid = ?", uid);
}

// Needs a player with a deck, since the join gives no row without one. SetPvpInfo and AddNpcs keep
// to this by storing the deck before the board entry.
Json Opponent(Database& database, PlayerId player) {
  Rows row = database.Query("SELECT uid, nickname, trophies, info FROM players JOIN decks ON player = id WHERE id = ?",
                            player);
  row.Next();
  return {{"uid", row.Text(0)}, {"nickName", row.Text(1)}, {"score", row.Integer(2)}, {"pvpInfo", row.Text(3)}};
}

void CloseWeek(Transaction& transaction) {
  Database& database = transaction.database;
  const auto standings = transaction.boards.All(kWeeklyBoard);
  int rank = 0;
  for (const Standing& standing : standings) {
    // Counted before the check below, so computer opponents take up ranks too: with one between
    // two players, the players are told 1 and 3 of 3.
    ++rank;
    if (!database.Run("UPDATE players SET trophies = ?, streak = 0 WHERE id = ? AND device_hash NOT NULL",
                      kStartingTrophies, standing.player)) {
      continue;
    }
    Mailbox::Send(transaction, standing.player,
                  {.texts = {{"ENGLISH", std::to_string(static_cast<std::int64_t>(standing.score))}},
                   .item = {ItemType::WeeklyRank, rank, static_cast<int>(standings.size())}});
    // An update rather than an insert: a player without an entry on the opponent board does not
    // gain one here.
    database.Run("UPDATE scores SET score = ? WHERE board = ? AND player = ?", kStartingTrophies, kOpponentBoard,
                 standing.player);
    database.Run("DELETE FROM scores WHERE board = ? AND player = ?", kWeeklyBoard, standing.player);
  }
  // The loop changed the scores by SQL, past the boards, so what they hold of them has to go.
  transaction.boards.Forget();
  Mailbox::DiscardExpired(transaction);
}

}  // namespace

Timestamp EndOfWeek(Timestamp moment) {
  using namespace std::chrono;
  // Taking off 15 hours makes the day change at 15:00. Sunday 14:59 counts as Saturday, six days
  // after a Sunday, so the result is 15:00 that same Sunday; at 15:00 sharp it is already Sunday,
  // and the result is a week later.
  const sys_days day = floor<days>(sys_time<milliseconds>(milliseconds(moment)) - kWeekEndsAt);
  const sys_days nextSunday = day - (weekday(day) - Sunday) + weeks(1);
  return Milliseconds(nextSunday.time_since_epoch() + kWeekEndsAt);
}

Timestamp CloseWeekIfOver(Transaction& transaction) {
  const auto recorded = transaction.database.QueryInteger("SELECT week_ends_at FROM game WHERE week_ends_at NOT NULL");
  if (recorded && transaction.now < *recorded) return *recorded;
  if (recorded) CloseWeek(transaction);
  // Counted from now, not from the recorded end: after three weeks without a call, the week is
  // closed once, not three times. The first time, with no end recorded, nothing is closed.
  const Timestamp end = EndOfWeek(transaction.now);
  transaction.database.Run("UPDATE game SET week_ends_at = ?", end);
  return end;
}

void AddNpcs(Transaction& transaction, const Fields& fields) {
  Database& database = transaction.database;
  for (const Fields& npc : fields.Objects("npcs")) {
    const std::string& uid = npc.Text("uid", kLongestUid);
    const std::int64_t trophies = npc.Integer("score");
    auto player = FindNpc(database, uid);
    if (player) {
      database.Run("UPDATE players SET trophies = ? WHERE id = ?", trophies, *player);
    } else {
      database.Run("INSERT INTO players (uid, trophies) VALUES (?, ?)", uid, trophies);
      // Read before the calls below, which may insert rows of their own.
      player = database.LastInsertedId();
    }
    Accounts::Rename(transaction, *player, npc.Text("nickName"));
    StoreDeck(database, *player, npc);
    for (const BoardId board : {kOpponentBoard, kWeeklyBoard}) {
      transaction.boards.Put(board, {static_cast<double>(trophies), transaction.now, *player});
    }
  }
}

Json SetPvpInfo(Call& call) {
  StoreDeck(call.database, call.player, call.fields);
  // Only a missing entry is made, from the stored trophies, as the player may have raced before
  // sending a deck. From then on Result keeps it up to date.
  if (!call.boards.Find(kOpponentBoard, call.player)) {
    const auto trophies = call.database.QueryInteger("SELECT trophies FROM players WHERE id = ?", call.player);
    call.boards.Put(kOpponentBoard, {static_cast<double>(trophies.value()), call.now, call.player});
  }
  return {{"pvpInfo", call.fields.Text("pvpInfo")}};
}

Json GetInfo(Call& call) {
  Rows deck = call.database.Query("SELECT info FROM players JOIN decks ON player = id WHERE uid = ?",
                                  call.fields.Text("uid", kLongestUid));
  if (!deck.Next()) throw Refusal(Code::NotFound, "that player has no deck");
  return {{"pvpInfo", deck.Text(0)}};
}

Json FindEnemy(Call& call) {
  const auto wanted = static_cast<std::size_t>(std::min(call.fields.Integer("listCount", 1), kMostEnemies));
  const auto candidates = call.boards.Between(kOpponentBoard, static_cast<double>(call.fields.Integer("minScore")),
                                              static_cast<double>(call.fields.Integer("maxScore")));
  // Starts at a random candidate and goes round once, so none comes twice: of five, from index 3,
  // the order is 3, 4, 0, 1, 2. The caller is skipped without using up a place in the list.
  const std::size_t start = candidates.empty() ? 0 : call.dice(static_cast<int>(candidates.size()));
  Json enemies = Json::array();
  for (std::size_t step = 0; step < candidates.size() && enemies.size() < wanted; ++step) {
    const PlayerId candidate = candidates[(start + step) % candidates.size()].player;
    if (candidate != call.player) enemies.push_back(Opponent(call.database, candidate));
  }
  return {{"enemys", std::move(enemies)}};
}

Json Start(Call& call) {
  call.database.Run("UPDATE players SET in_match = 1 WHERE id = ?", call.player);
  return {{"ok", 1}};
}

Json Result(Call& call) {
  const bool won = call.fields.Integer("result", 0, 1) == 1;
  // As the week left it, when it ended since the start.
  const auto before = call.database.QueryInteger("SELECT trophies FROM players WHERE id = ?", call.player);
  // One statement tests the flag, clears it and scores the race, so a repeated report finds no
  // row. A loss at 30 trophies leaves 0, not -20, and ends the streak.
  Rows row = call.database.Query(
      "UPDATE players SET in_match = 0, trophies = max(0, trophies + ?), streak = iif(?, streak + 1, 0) "
      "WHERE id = ? AND in_match RETURNING trophies, streak",
      won ? kTrophiesForWin : -kTrophiesForLoss, won, call.player);
  if (!row.Next()) throw Refusal(Code::NoMatchStarted, "no match has been started");

  const Standing standing{row.Real(0), call.now, call.player};
  call.boards.Put(kWeeklyBoard, standing);
  // A player without a deck must stay off this board, or FindEnemy would pass them to Opponent.
  if (call.boards.Find(kOpponentBoard, call.player)) call.boards.Put(kOpponentBoard, standing);
  return {{"score", row.Integer(0)}, {"winningStreak", row.Integer(1)}, {"scoreBefore", before.value_or(0)}};
}

Json Ranking(Call& call) {
  Json result{{"ranking", Leaderboards::Entries(call, kWeeklyBoard, 1, Leaderboards::kPageSize)}};
  if (Json own = Leaderboards::EntryOf(call, kWeeklyBoard, call.player); !own.is_null()) {
    result["myRanking"] = std::move(own);
  }
  return result;
}

Json CreateNpc(Call& call) {
  AddNpcs(call, call.fields);
  return Json::object();
}

Json DeleteNpc(Call& call) {
  const auto npc = FindNpc(call.database, call.fields.Text("uid", kLongestUid));
  if (!npc) throw Refusal(Code::NotFound, "there is no such computer opponent");
  // An id left on the opponent board would lead FindEnemy to a player who is gone.
  for (const BoardId board : {kOpponentBoard, kWeeklyBoard}) call.boards.Remove(board, *npc);
  call.database.Run("DELETE FROM decks WHERE player = ?", *npc);
  call.database.Run("DELETE FROM players WHERE id = ?", *npc);
  return Json::object();
}

}  // namespace torqlet::server::Pvp
