#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

#include "server/Types.h"
#include "server/storage/UndoLog.h"

namespace torqlet::server {

/// How many players each network address may make in an hour, so that one host cannot fill the database with
/// accounts. Forgets an address once its hour is over. For one thread at a time.
class NewPlayerQuota {
 public:
  explicit NewPlayerQuota(int perHour) : m_perHour(perHour) {}

  /// Counts a new player made from `host` at `now`, or throws a Refusal when that host has made its share. An empty
  /// host, the game's own process, has no limit. A transaction that is refused later gives the player back by `undo`.
  void Take(std::string_view host, Timestamp now, UndoLog& undo);

 private:
  void ForgetBefore(Timestamp start);

  int m_perHour;
  /// Of each host, when it made its latest players, the oldest first.
  std::unordered_map<std::string, std::deque<Timestamp>> m_made;
  Timestamp m_lastSweep = 0;
};

}  // namespace torqlet::server
