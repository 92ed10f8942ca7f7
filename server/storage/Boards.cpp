/*
 * Keeps a sorted vector for each board in use, loaded from the "scores" table by Sorted on first
 * need, and answers from it by binary search. Put and Remove change the vector first and the table
 * second, because the old standing is found through its row, which must still be there. Each step
 * in memory adds its reverse to the undo log.
 */
#include "server/storage/Boards.h"

#include <algorithm>
#include <tuple>

#include "server/storage/Database.h"

namespace torqlet::server {
namespace {

// The scores are swapped between the sides, so the higher comes first: (60, 30, 9), then (50, 10,
// 7), then (50, 20, 3). The player settles full ties, which gives each standing one exact place to
// search for.
constexpr auto kIsAhead = [](const Standing& a, const Standing& b) {
  return std::tie(b.score, a.reachedAt, a.player) < std::tie(a.score, b.reachedAt, b.player);
};

}  // namespace

std::span<const Standing> Boards::All(BoardId board) {
  return Sorted(board);
}

std::span<const Standing> Boards::Between(BoardId board, double low, double high) {
  const auto all = All(board);
  // For 90, 70, 70, 40 with `low` 50 and `high` 80, the first search skips 90 and the second stops
  // at 40. If `low` is above `high`, the span is empty.
  const auto first = std::partition_point(all.begin(), all.end(), [&](const Standing& s) { return s.score > high; });
  return {first, std::partition_point(first, all.end(), [&](const Standing& s) { return s.score >= low; })};
}

const Standing* Boards::Find(BoardId board, PlayerId player) {
  // The row supplies the score and time that the binary search needs, so table and copy must agree
  // whenever this is called.
  Rows row = m_database.Query("SELECT score, reached_at FROM scores WHERE board = ? AND player = ?", board, player);
  if (!row.Next()) return nullptr;
  const auto all = All(board);
  return &*std::lower_bound(all.begin(), all.end(), Standing{row.Real(0), row.Integer(1), player}, kIsAhead);
}

void Boards::Put(BoardId board, const Standing& standing) {
  EraseFromMemory(board, standing.player);
  InsertInMemory(board, standing);
  m_database.Run("REPLACE INTO scores VALUES (?, ?, ?, ?)", board, standing.player, standing.score, standing.reachedAt);
}

void Boards::Remove(BoardId board, PlayerId player) {
  EraseFromMemory(board, player);
  m_database.Run("DELETE FROM scores WHERE board = ? AND player = ?", board, player);
}

void Boards::Forget() {
  m_sorted.clear();
  // What is loaded after this may hold the transaction's other changes to the table.
  m_undo.Add([this] { m_sorted.clear(); });
}

void Boards::EraseFromMemory(BoardId board, PlayerId player) {
  Sorted(board);
  const Standing* old = Find(board, player);
  if (!old) return;
  // A copy, because `old` points into the vector that Erase shifts, and the undoing runs later
  // still.
  const Standing erased = *old;
  Erase(board, erased);
  m_undo.Add([this, board, erased] { Insert(board, erased); });
}

void Boards::InsertInMemory(BoardId board, const Standing& standing) {
  // Loaded before Put writes the row; a load between that write and Insert would hold the standing
  // already, and Insert would double it.
  Sorted(board);
  Insert(board, standing);
  m_undo.Add([this, board, standing] { Erase(board, standing); });
}

void Boards::Erase(BoardId board, const Standing& standing) {
  const auto known = m_sorted.find(board);
  if (known == m_sorted.end()) return;
  std::vector<Standing>& sorted = known->second;
  const auto at = std::lower_bound(sorted.begin(), sorted.end(), standing, kIsAhead);
  // The search gives the next standing when this one is absent, so the player is compared before
  // anything is erased.
  if (at != sorted.end() && at->player == standing.player) sorted.erase(at);
}

void Boards::Insert(BoardId board, const Standing& standing) {
  const auto known = m_sorted.find(board);
  if (known == m_sorted.end()) return;
  std::vector<Standing>& sorted = known->second;
  sorted.insert(std::lower_bound(sorted.begin(), sorted.end(), standing, kIsAhead), standing);
}

std::vector<Standing>& Boards::Sorted(BoardId board) {
  if (const auto known = m_sorted.find(board); known != m_sorted.end()) return known->second;

  std::vector<Standing> sorted;
  Rows rows = m_database.Query("SELECT score, reached_at, player FROM scores WHERE board = ?", board);
  while (rows.Next()) sorted.push_back({rows.Real(0), rows.Integer(1), rows.Integer(2)});
  std::sort(sorted.begin(), sorted.end(), kIsAhead);
  // Stored only once complete, so a query that throws leaves no partial board. Loading another
  // board does not move this one, as map elements stay in place.
  return m_sorted[board] = std::move(sorted);
}

}  // namespace torqlet::server
