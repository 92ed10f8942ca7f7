#include "server/storage/Store.h"

#include <time.h>

#include <utility>

#include "server/storage/Worker.h"

namespace torqlet::server {
namespace {

/// What the calling thread has had of a processor: unlike the time that passes, it does not grow when other programs
/// keep the processors busy, nor while the thread waits for the disk.
std::chrono::nanoseconds ProcessorTime() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

}  // namespace

Store::Store(const std::filesystem::path& file, TimeSource clock) : m_database(file), m_clock(std::move(clock)) {}

Store::~Store() = default;

void Store::ShareBetweenThreads() {
  if (!m_worker) m_worker = std::make_unique<Worker>();
}

void Store::Transact(const std::function<void(Transaction&)>& work, std::chrono::nanoseconds* spent,
                     std::string_view whose) {
  const auto timed = [&] {
    const auto start = ProcessorTime();
    const auto count = [&] {
      if (spent) *spent += ProcessorTime() - start;
    };
    try {
      TransactHere(work);
    } catch (...) {
      count();
      throw;
    }
    count();
  };
  if (!m_worker) return timed();
  m_worker->Run(timed, whose);
}

void Store::TransactHere(const std::function<void(Transaction&)>& work) {
  m_database.Run("BEGIN IMMEDIATE");
  try {
    // The version moves only when another process has committed.
    const auto version = m_database.QueryInteger("PRAGMA data_version");
    if (std::exchange(m_dataVersion, version) != version) m_boards.Forget();

    Transaction transaction{m_database, m_boards, Now(), m_undo};
    work(transaction);
    m_database.Run("COMMIT");
    m_undo.Clear();
  } catch (...) {
    m_database.RollBack();
    m_undo.Undo();
    throw;
  }
}

}  // namespace torqlet::server
