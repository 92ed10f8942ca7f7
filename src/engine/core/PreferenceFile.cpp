#include "engine/core/PreferenceFile.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include "engine/core/Assets.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"

namespace torqlet {
namespace {

namespace fs = std::filesystem;

/// Whether the fault lies with the machine, so that a sound save must not be set aside for it.
bool IsMachineFault(const SQLite::Exception& error) {
  const int code = error.getErrorCode();
  return code == SQLITE_FULL || code == SQLITE_IOERR || code == SQLITE_BUSY || code == SQLITE_NOMEM;
}

Preferences::Value ValueOf(const SQLite::Column& column) {
  if (column.isInteger()) return column.getInt();
  if (column.isText()) return column.getString();
  return static_cast<float>(column.getDouble());
}

}  // namespace

PreferenceFile::PreferenceFile(const fs::path& folder, Preferences::Values& values)
    : m_file(folder / "save.db"), m_copy(folder / "save.last-good.db") {
  // A file that was deleted is a wish to start again, and its copy goes with it.
  if (!fs::exists(m_file)) fs::remove(m_copy);
  if (!TryOpen(values)) Recover(values);
  TakeCopy();
}

PreferenceFile::~PreferenceFile() = default;

bool PreferenceFile::TryOpen(Preferences::Values& values) {
  values.clear();
  try {
    auto database = std::make_unique<SQLite::Database>(m_file.native(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    if (database->execAndGet("PRAGMA quick_check").getString() != "ok") return false;
    // A file cut down to nothing opens like a new one; only the copy shows that there was a game in it.
    if (!database->tableExists("preferences") && fs::exists(m_copy)) return false;
    database->exec(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    SQLite::Statement rows(*database, "SELECT key, value FROM preferences");
    while (rows.executeStep()) values.emplace(rows.getColumn(0).getString(), ValueOf(rows.getColumn(1)));
    m_database = std::move(database);
    return true;
  } catch (const SQLite::Exception& error) {
    if (IsMachineFault(error)) throw;
    Log::Error("{} does not open: {}", m_file.native(), error.what());
    return false;
  }
}

// The file keeps its name as well until it is replaced, so that a crash in between does not look like a deletion.
void PreferenceFile::SetAside() {
  std::string aside;
  for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
    aside = m_file.parent_path() / fmt::format("save.damaged-{}.db", number);
  }
  std::error_code noLinks;
  fs::create_hard_link(m_file, aside, noLinks);
  if (noLinks) fs::copy_file(m_file, aside);
  if (fs::exists(m_file.native() + "-wal")) fs::rename(m_file.native() + "-wal", aside + "-wal");
  fs::remove(m_file.native() + "-shm");
  Log::Warning("The damaged save is kept as {}", aside);
}

void PreferenceFile::Recover(Preferences::Values& values) {
  SetAside();
  if (const auto copy = ReadFile(m_copy)) {
    if (!WriteFileAtomically(m_file, *copy)) throw std::runtime_error("its last good copy cannot be put back");
    m_recovery = Preferences::Recovery::RestoredLastGoodCopy;
    if (TryOpen(values)) return;
    SetAside();
  }
  fs::remove(m_copy);
  fs::remove(m_file);
  m_recovery = Preferences::Recovery::StartedAfresh;
  if (!TryOpen(values)) throw std::runtime_error("a new file cannot be made");
}

void PreferenceFile::TakeCopy() {
  try {
    const std::string draft = m_copy.native() + ".new";
    fs::remove(draft);
    SQLite::Statement copy(*m_database, "VACUUM INTO ?");
    copy.bind(1, draft);
    copy.exec();
    fs::rename(draft, m_copy);
  } catch (const std::runtime_error& error) {
    Log::Warning("No copy of the save could be taken: {}", error.what());
  }
}

void PreferenceFile::Write(const std::set<std::string, std::less<>>& keys, const Preferences::Values& values) {
  SQLite::Transaction transaction(*m_database);
  SQLite::Statement store(*m_database, "REPLACE INTO preferences VALUES (?, ?)");
  SQLite::Statement erase(*m_database, "DELETE FROM preferences WHERE key = ?");
  for (const std::string& key : keys) {
    const auto entry = values.find(key);
    SQLite::Statement& statement = entry == values.end() ? erase : store;
    statement.bind(1, key);
    if (entry != values.end()) std::visit([&](const auto& value) { statement.bind(2, value); }, entry->second);
    statement.exec();
    statement.reset();
  }
  transaction.commit();
}

}  // namespace torqlet
