#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "server/Types.h"
#include "server/storage/Boards.h"
#include "server/storage/Database.h"

namespace torqlet::server {

class Worker;

/// What the work inside one transaction may touch, and the moment at which all of it happens. Whatever else it changes
/// in memory adds its undoing to `undo`.
struct Transaction {
  Database& database;
  Boards& boards;
  Timestamp now;
  UndoLog& undo;
};

/// Everything the server remembers, reached only through transactions. Other processes may use the same file
/// meanwhile.
class Store {
 public:
  Store(const std::filesystem::path& file, TimeSource clock);
  ~Store();

  /// From now on any thread may call, and the transactions run on a thread of their own.
  void ShareBetweenThreads();

  /// Runs `work` and commits all that it did. When it throws, nothing is changed, in the database or in memory, and the
  /// exception passes on. The processor time that the transaction took, also one that throws, is added to `spent`.
  /// The transactions of each `whose` (a host) take turns with those of the others at the one thread that runs them.
  void Transact(const std::function<void(Transaction&)>& work, std::chrono::nanoseconds* spent = nullptr,
                std::string_view whose = {});

  Timestamp Now() const { return m_clock(); }

 private:
  void TransactHere(const std::function<void(Transaction&)>& work);

  Database m_database;
  UndoLog m_undo;
  Boards m_boards{m_database, m_undo};
  TimeSource m_clock;
  std::optional<std::int64_t> m_dataVersion;
  std::unique_ptr<Worker> m_worker;
};

}  // namespace torqlet::server
