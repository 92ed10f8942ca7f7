/*
 * Reads and writes the game's lowest version and maintenance message in the game table, and
 * reports them, with the server's own version and time, to the game.
 */
#include "server/services/Status.h"

#include <nlohmann/json.hpp>

namespace torqlet::server::Status {

GameStatus Read(Transaction& transaction) {
  Rows row = transaction.database.Query("SELECT lowest_version, maintenance FROM game");
  row.Next();
  // NULL means no maintenance. Get takes its flag from whether a message is present, not from what
  // it says.
  return {row.Text(0), row.IsNull(1) ? std::nullopt : std::optional(row.Text(1))};
}

void Write(Transaction& transaction, const GameStatus& status) {
  transaction.database.Run("UPDATE game SET lowest_version = ?, maintenance = ?", status.lowestVersion,
                           status.maintenance);
}

Json Get(Call& call) {
  const GameStatus status = Read(call);
  return {{"androidNewVersion", TORQLET_VERSION},
          {"androidEnableVersion", status.lowestVersion},
          {"iosNewVersion", TORQLET_VERSION},
          {"iosEnableVersion", status.lowestVersion},
          {"maintenance", status.maintenance.has_value()},
          {"maintenanceMessage", status.maintenance.value_or("")}};
}

Json GetCurrentTime(Call& call) {
  return {{"timeStamp", call.now}};
}

}  // namespace torqlet::server::Status
