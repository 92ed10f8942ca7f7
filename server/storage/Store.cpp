#include "server/storage/Store.h"

namespace torqlet::server {

void Store::Transact(const std::function<void(Transaction&)>& work) {
  const std::lock_guard lock(m_mutex);
  m_database.Run("BEGIN IMMEDIATE");
  const std::size_t revision = m_boards.Revision();
  try {
    // The version moves only when another process has committed.
    const auto version = m_database.QueryInteger("PRAGMA data_version");
    if (std::exchange(m_dataVersion, version) != version) m_boards.Forget();

    Transaction transaction{m_database, m_boards, Now()};
    work(transaction);
    m_database.Run("COMMIT");
  } catch (...) {
    m_database.RollBack();
    if (m_boards.Revision() != revision) m_boards.Forget();
    throw;
  }
}

}  // namespace torqlet::server
