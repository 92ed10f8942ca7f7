#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace torqlet::server {

/// The text of a statement. Only a literal converts to it, so nothing that a client sent can become SQL.
struct Sql {
  consteval Sql(const char* literal) : text(literal) {}
  const char* text;
};

/// The rows that a query yields, one at a time. Its statement is free for the next query once this is gone.
class Rows {
 public:
  explicit Rows(SQLite::Statement& statement) : m_statement(statement) {}
  Rows(const Rows&) = delete;
  Rows& operator=(const Rows&) = delete;
  ~Rows() { m_statement.tryReset(); }

  bool Next() { return m_statement.executeStep(); }

  std::int64_t Integer(int column) const { return m_statement.getColumn(column).getInt64(); }
  double Real(int column) const { return m_statement.getColumn(column).getDouble(); }
  std::string Text(int column) const { return m_statement.getColumn(column).getString(); }
  bool IsNull(int column) const { return m_statement.isColumnNull(column); }

 private:
  SQLite::Statement& m_statement;
};

/// The server's database file, made with its tables when it is new and readable by its owner only. Each statement is
/// prepared once. Throws SQLite::Exception when the file cannot be used. For one thread at a time.
class Database {
 public:
  explicit Database(const std::filesystem::path& file);

  template <class... Values>
  Rows Query(Sql sql, const Values&... values) {
    return Rows(Bound(sql, values...));
  }

  /// The first column of the first row.
  template <class... Values>
  std::optional<std::int64_t> QueryInteger(Sql sql, const Values&... values) {
    Rows rows = Query(sql, values...);
    return rows.Next() ? std::optional(rows.Integer(0)) : std::nullopt;
  }

  /// Runs a statement that yields no rows, and tells how many it changed.
  template <class... Values>
  int Run(Sql sql, const Values&... values) {
    Query(sql, values...).Next();
    return m_connection.getChanges();
  }

  std::int64_t LastInsertedId() const { return m_connection.getLastInsertRowid(); }

  /// The size of the file once the open transaction is committed, but for the journal.
  std::int64_t Bytes() { return *QueryInteger("PRAGMA page_count") * m_pageSize; }

  /// Undoes the open transaction, if SQLite has not done so by itself.
  void RollBack() noexcept { m_connection.tryExec("ROLLBACK"); }

  /// Whether the disk has room for the file to become `size` bytes and for the write-ahead log to grow to its largest,
  /// so that what fits in the file as it is can always be changed. Always for a database in memory.
  bool HasRoomFor(std::int64_t size) const;

 private:
  template <class... Values>
  SQLite::Statement& Bound(Sql sql, const Values&... values) {
    SQLite::Statement& statement = m_statements.try_emplace(sql.text, m_connection, sql.text).first->second;
    [[maybe_unused]] int position = 0;
    (Bind(statement, ++position, values), ...);
    return statement;
  }

  template <class T>
  static void Bind(SQLite::Statement& statement, int position, const T& value) {
    statement.bind(position, value);
  }

  template <class T>
  static void Bind(SQLite::Statement& statement, int position, const std::optional<T>& value) {
    value ? statement.bind(position, *value) : statement.bind(position);
  }

  SQLite::Database m_connection;
  /// Empty for a database in memory.
  std::filesystem::path m_file;
  std::int64_t m_pageSize = 0;
  std::unordered_map<const char*, SQLite::Statement> m_statements;
};

}  // namespace torqlet::server
