#include "server/storage/Worker.h"

#include <utility>

namespace torqlet::server {

void Worker::Run(const std::function<void()>& job) {
  std::unique_lock lock(m_mutex);
  std::future<void> done = m_jobs.emplace_back(std::cref(job)).get_future();
  lock.unlock();
  m_jobArrived.notify_one();
  done.get();
}

void Worker::Work(const std::stop_token& stop) {
  std::unique_lock lock(m_mutex);
  while (m_jobArrived.wait(lock, stop, [this] { return !m_jobs.empty(); })) {
    auto jobs = std::exchange(m_jobs, {});
    lock.unlock();
    for (auto& job : jobs) job();
    lock.lock();
  }
}

}  // namespace torqlet::server
