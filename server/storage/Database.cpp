#include "server/storage/Database.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include "server/Nickname.h"

namespace torqlet::server {
namespace {

constexpr int kSchemaVersion = 2;
constexpr int kBusyTimeoutMs = 5000;
/// Pages of the write-ahead log after which a commit moves them into the file, and so at most what the log holds of
/// pages that the file has yet to take. Fewer cost the worker more often.
constexpr int kCheckpointPages = 4000;
/// The write-ahead log at its largest: its checkpoint, with one large transaction beyond.
constexpr std::int64_t kLargestLog = 20 * 1024 * 1024;
/// For the log's index and whatever else SQLite writes beside.
constexpr std::int64_t kMargin = 1024 * 1024;

constexpr const char* kSchema = R"(
  -- The tables as they were first made; what came later is added to them as to an older file.
  CREATE TABLE game (
    id INTEGER PRIMARY KEY CHECK (id = 1),
    lowest_version TEXT NOT NULL DEFAULT '0.0.0',
    maintenance TEXT,  -- the message; null while the game is open
    week_ends_at INTEGER,
    npcs_loaded INTEGER NOT NULL DEFAULT 0);
  INSERT INTO game (id) VALUES (1);

  -- A computer opponent is a player without a device.
  CREATE TABLE players (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    uid TEXT UNIQUE,
    nickname TEXT UNIQUE COLLATE NOCASE,
    device_hash TEXT UNIQUE,
    label TEXT UNIQUE,
    token_hash TEXT,
    trophies INTEGER NOT NULL,
    streak INTEGER NOT NULL DEFAULT 0,
    in_match INTEGER NOT NULL DEFAULT 0);

  CREATE TABLE backups (
    player INTEGER PRIMARY KEY REFERENCES players,
    data TEXT NOT NULL);

  CREATE TABLE decks (
    player INTEGER PRIMARY KEY REFERENCES players,
    info TEXT NOT NULL);

  CREATE TABLE scores (
    board INTEGER NOT NULL,
    player INTEGER NOT NULL REFERENCES players,
    score REAL NOT NULL,
    reached_at INTEGER NOT NULL,
    PRIMARY KEY (board, player)) WITHOUT ROWID;

  CREATE TABLE messages (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    player INTEGER NOT NULL REFERENCES players,
    texts TEXT NOT NULL,  -- as the reply lists them
    item_type INTEGER NOT NULL,
    item_id INTEGER NOT NULL,
    item_value INTEGER NOT NULL,
    expires_at INTEGER NOT NULL,
    accepted INTEGER NOT NULL DEFAULT 0);
  CREATE INDEX messages_by_player ON messages (player);

  CREATE TABLE coupons (
    id INTEGER PRIMARY KEY,
    code TEXT NOT NULL UNIQUE COLLATE NOCASE,
    items TEXT NOT NULL,  -- as the reply lists them
    expires_at INTEGER);

  CREATE TABLE redemptions (
    player INTEGER NOT NULL REFERENCES players,
    coupon INTEGER NOT NULL REFERENCES coupons,
    PRIMARY KEY (player, coupon)) WITHOUT ROWID;
)";

/// A nickname is unique by its key, the form it shares with the names that look like it. Of names stored before, which
/// were compared only in ASCII letter case, the earliest player's keeps the key and the others stay as they are.
void AddNicknameKeys(SQLite::Database& connection) {
  connection.exec("ALTER TABLE players ADD COLUMN nickname_key TEXT");
  connection.exec("CREATE UNIQUE INDEX players_by_nickname_key ON players (nickname_key)");
  SQLite::Statement names(connection, "SELECT id, nickname FROM players WHERE nickname NOT NULL ORDER BY id");
  SQLite::Statement keep(connection, "UPDATE OR IGNORE players SET nickname_key = ? WHERE id = ?");
  while (names.executeStep()) {
    keep.bind(1, Nickname::Key(names.getColumn(1).getString()));
    keep.bind(2, names.getColumn(0).getInt64());
    keep.exec();
    keep.reset();
  }
}

/// Added after the first version, so that older files gain it as they are opened.
constexpr const char* kReceipts = R"(
  CREATE TABLE IF NOT EXISTS receipts (
    player INTEGER NOT NULL,
    token TEXT NOT NULL,
    result TEXT NOT NULL,  -- as the reply gave it
    given_at INTEGER NOT NULL,
    PRIMARY KEY (player, token)) WITHOUT ROWID;
)";

/// SQLite would make the file readable by all; its journal takes the permissions of the file it finds.
std::string CreatePrivately(const std::filesystem::path& file) {
  if (file != ":memory:") mknod(file.c_str(), S_IFREG | S_IRUSR | S_IWUSR, 0);
  return file.string();
}

}  // namespace

Database::Database(const std::filesystem::path& file)
    : m_connection(CreatePrivately(file), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_NOMUTEX,
                   kBusyTimeoutMs),
      m_file(file == ":memory:" ? std::filesystem::path() : file) {
  // In this mode a commit survives the death of the process without waiting for the disk.
  m_connection.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
  m_connection.exec("PRAGMA foreign_keys = ON; PRAGMA cache_size = -65536");
  m_connection.exec(fmt::format("PRAGMA wal_autocheckpoint = {}", kCheckpointPages));

  m_connection.exec("BEGIN IMMEDIATE");
  const int version = m_connection.execAndGet("PRAGMA user_version").getInt();
  if (version > kSchemaVersion) throw SQLite::Exception("the database was made by a newer version of the server");
  if (version == 0) m_connection.exec(kSchema);
  if (version < 2) AddNicknameKeys(m_connection);
  if (version != kSchemaVersion) m_connection.exec(fmt::format("PRAGMA user_version = {}", kSchemaVersion));
  m_connection.exec(kReceipts);
  m_connection.exec("COMMIT");
  m_pageSize = m_connection.execAndGet("PRAGMA page_size").getInt64();
}

bool Database::HasRoomFor(std::int64_t size) const {
  struct statvfs disk {};
  if (m_file.empty() || statvfs(m_file.c_str(), &disk) != 0) return true;
  const auto bytesOf = [](const std::filesystem::path& file) {
    std::error_code missing;
    const auto bytes = std::filesystem::file_size(file, missing);
    return missing ? std::int64_t{0} : static_cast<std::int64_t>(bytes);
  };
  // What the log may still grow by, and the pages that the file takes from it at the next checkpoint.
  const std::int64_t needed = std::max<std::int64_t>(0, kLargestLog - bytesOf(m_file.string() + "-wal")) +
                              std::max<std::int64_t>(0, size - bytesOf(m_file)) + kMargin;
  return static_cast<std::int64_t>(disk.f_bavail) * static_cast<std::int64_t>(disk.f_frsize) >= needed;
}

}  // namespace torqlet::server
