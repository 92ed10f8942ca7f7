/*
 * Runs the jobs of many threads on one: Run queues a job under its `whose` and blocks, while Work
 * picks the next job, does it with the mutex released and charges the time to that `whose`.
 */
#include "server/storage/Worker.h"

#include <algorithm>
#include <utility>

namespace torqlet::server {

void Worker::Run(const std::function<void()>& job, std::string_view whose) {
  std::unique_lock lock(m_mutex);
  auto waiting = m_waiting.find(whose);
  if (waiting == m_waiting.end()) waiting = m_waiting.emplace(std::string(whose), Waiting{{}, m_served}).first;
  // The queue holds only a reference to `job`, which stays valid because done.get() below keeps
  // the caller here until the job has run.
  std::future<void> done = waiting->second.jobs.emplace_back(std::cref(job)).get_future();
  lock.unlock();
  m_jobArrived.notify_one();
  done.get();
}

void Worker::Work(const std::stop_token& stop) {
  std::unique_lock lock(m_mutex);
  while (m_jobArrived.wait(lock, stop, [this] { return !m_waiting.empty(); })) {
    const auto next = std::ranges::min_element(m_waiting, {}, [](const auto& entry) { return entry.second.taken; });
    std::packaged_task<void()> job = std::move(next->second.jobs.front());
    next->second.jobs.pop_front();
    const std::string whose = next->first;
    m_served = next->second.taken;
    lock.unlock();
    const auto start = std::chrono::steady_clock::now();
    job();
    const auto took = std::chrono::steady_clock::now() - start;
    lock.lock();
    const auto served = m_waiting.find(whose);
    served->second.taken += took;
    // An entry is erased only here, after its job, so the lookup above finds it even when that job
    // was its last.
    if (served->second.jobs.empty()) m_waiting.erase(served);
  }
}

}  // namespace torqlet::server
