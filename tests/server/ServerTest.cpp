/*
 * Starts an in-process server with two named players, and reads its state back for tests. Clients
 * reach it through a transport that looks up the current server at each request. So they survive a
 * restart, but must not call while there is none.
 */
#include "tests/server/ServerTest.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include "engine/core/Assets.h"
#include "engine/core/Settings.h"

namespace torqlet::server {

ServerTest::ServerTest() {
  WriteFileAtomically(folder / "assets/server/pvp-npcs.json", R"({"npcs": [
      {"uid": "PvpNpc__0", "nickName": "Easy", "score": 300, "pvpInfo": "easy deck"},
      {"uid": "PvpNpc__1", "nickName": "Hard", "score": 1150, "pvpInfo": "hard deck"}]})");
  Assets::Instance().AddOverride(folder / "assets");
  Restart();
  ann = Join("Ann");
  bob = Join("Bob");
}

void ServerTest::Restart() {
  // Destroys any running server before constructing the next, so the two never share the file.
  server.emplace(file, Settings());
}

BareClient ServerTest::Join(const std::string& name) {
  BareClient client(transport);
  client.LogIn("device of " + name);
  client.Ask("/user/setName", {{"nickName", name}});
  return client;
}

std::string ServerTest::Contents() const {
  // A separate connection, read-only by default, so it sees only what has been committed.
  const SQLite::Database database(file.string());
  std::string contents;
  SQLite::Statement tables(database, "SELECT name FROM sqlite_schema WHERE type = 'table'");
  while (tables.executeStep()) {
    SQLite::Statement rows(database, "SELECT * FROM " + tables.getColumn(0).getString());
    while (rows.executeStep()) {
      for (int column = 0; column < rows.getColumnCount(); ++column)
        contents += rows.getColumn(column).getString() + "|";
      contents += "\n";
    }
  }
  return contents;
}

Json Pluck(const Json& list, const char* member) {
  Json values = Json::array();
  // Throws if an element lacks the member.
  for (const Json& element : list) values.push_back(element.at(member));
  return values;
}

}  // namespace torqlet::server
