#include "tests/server/client/Population.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

#include <stdexcept>

#include "tests/server/client/ServerProcess.h"

namespace torqlet::server {

void Populate(const std::string& file, int players, int boards, std::size_t deckBytes) {
  if (RunCommand({ServerProgram(), "status", "--db", file}).status != 0) throw std::runtime_error("No database");
  SQLite::Database(file, SQLite::OPEN_READWRITE)
      .exec(fmt::format(R"(
          BEGIN;
          WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < {0})
            INSERT INTO players (uid, nickname, nickname_key, device_hash, label, token_hash, trophies)
            SELECT 'player-' || i, 'Racer' || i, 'racer' || i, hex(randomblob(32)), hex(randomblob(9)), hex(randomblob(32)),
                   50 * (abs(random()) % 21 + abs(random()) % 21) FROM n;
          INSERT INTO decks SELECT id, hex(randomblob({1} / 2)) FROM players;
          WITH RECURSIVE b(board) AS (SELECT -2 UNION ALL SELECT board + 1 FROM b WHERE board < {2})
            INSERT INTO scores SELECT board, id, iif(board < 0, trophies, abs(random()) % 100000), id
            FROM b, players WHERE board != 0;
          COMMIT;)",
                        players, deckBytes, boards));
}

}  // namespace torqlet::server
