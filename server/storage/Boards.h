#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "server/Types.h"
#include "server/storage/UndoLog.h"

namespace torqlet::server {

class Database;

/// The game's leaderboards count from 0; the server's own boards are negative.
using BoardId = int;

/// The trophies of everyone who has raced this week.
inline constexpr BoardId kWeeklyBoard = -1;
/// The trophies of everyone who has a deck to race against.
inline constexpr BoardId kOpponentBoard = -2;

struct Standing {
  double score = 0;
  Timestamp reachedAt = 0;
  PlayerId player = 0;
};

/// Players in the order of their scores: the highest first, and of equal ones the one reached first.
///
/// SQLite finds a rank only by counting every row above it, so each board in use is also kept sorted in memory, where a
/// rank is a binary search. What these functions return lasts until the next change. Each change to memory adds its
/// undoing to the log, so that a refused transaction leaves the boards as they were.
class Boards {
 public:
  Boards(Database& database, UndoLog& undo) : m_database(database), m_undo(undo) {}

  std::span<const Standing> All(BoardId board);
  /// Those whose score is from `low` to `high`, both included.
  std::span<const Standing> Between(BoardId board, double low, double high);
  /// The player's element of All().
  const Standing* Find(BoardId board, PlayerId player);

  void Put(BoardId board, const Standing& standing);
  void Remove(BoardId board, PlayerId player);

  /// Drops the copies in memory. Needed after the "scores" table has changed in any other way.
  void Forget();

 private:
  std::vector<Standing>& Sorted(BoardId board);
  void EraseFromMemory(BoardId board, PlayerId player);
  void InsertInMemory(BoardId board, const Standing& standing);
  /// Only from the copies that are in memory, which an undoing may find dropped.
  void Erase(BoardId board, const Standing& standing);
  void Insert(BoardId board, const Standing& standing);

  Database& m_database;
  UndoLog& m_undo;
  std::map<BoardId, std::vector<Standing>> m_sorted;
};

}  // namespace torqlet::server
