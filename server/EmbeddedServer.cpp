/*
 * Runs a GameServer in the game's process on a local database file. The constructor opens the file
 * and, if SQLite reports it as damaged, moves it out of the way and opens a new one under the same
 * name.
 */
#include "server/EmbeddedServer.h"

#include <SQLiteCpp/Exception.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace torqlet::server {
namespace {

namespace fs = std::filesystem;

std::unique_ptr<GameServer> Open(const fs::path& database, const Settings& settings) {
  GameServer::Options options{.clock = [] { return Clock::Instance().UtcNow().UnixMilliseconds(); },
                              .dice = [](int sides) { return Random::Range(0, sides); },
                              .allowNpcUpload = true};
  auto server = std::make_unique<GameServer>(database, settings, std::move(options));
  server->LoadBuiltInNpcs();
  return server;
}

void SetAside(const fs::path& database) {
  std::string aside;
  // The empty name lets the first pass run; after that the number rises until no file has the
  // name.
  for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
    aside = fmt::format("{}.damaged-{}", database.string(), number);
  }
  // SQLite's side files must move along, or the new database would meet the old one's log. The
  // suffix stays last, so the moved files still belong together.
  for (const char* suffix : {"", "-wal", "-shm"}) {
    if (fs::exists(database.string() + suffix)) fs::rename(database.string() + suffix, aside + suffix);
  }
  Log::Warning("The server's database was damaged and has been moved to {}", aside);
}

}  // namespace

EmbeddedServer::EmbeddedServer(const fs::path& database, const Settings& settings) {
  try {
    m_server = Open(database, settings);
  } catch (const SQLite::Exception& error) {
    // Any other error, such as a file that cannot be opened, is passed on, so that an intact
    // database is not replaced.
    if (error.getErrorCode() != SQLITE_CORRUPT && error.getErrorCode() != SQLITE_NOTADB) throw;
    SetAside(database);
    m_server = Open(database, settings);
  }
}

}  // namespace torqlet::server
