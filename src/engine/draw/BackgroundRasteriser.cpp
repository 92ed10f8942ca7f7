/*
 * Passes jobs from the caller's thread to one worker and the pictures back, with a mutex around
 * both queues. Cancel raises m_generation, which marks the results of earlier jobs as stale.
 */
#include "engine/draw/BackgroundRasteriser.h"

#include "engine/draw/ArtLibrary.h"

namespace torqlet {

void BackgroundRasteriser::Add(const Key& key, std::string svg, int width, int height) {
  // A key stays pending until its result is taken or everything is cancelled, so a repeated
  // request adds nothing.
  if (!m_pending.insert(key).second) return;
  {
    const std::lock_guard lock(m_mutex);
    m_jobs.push_back({key, std::move(svg), width, height, m_generation});
  }
  if (!m_thread.joinable()) m_thread = std::jthread([this](const std::stop_token& stop) { Work(stop); });
  m_wake.notify_one();
}

std::vector<BackgroundRasteriser::Finished> BackgroundRasteriser::TakeFinished() {
  std::vector<std::pair<int, Finished>> taken;
  {
    const std::lock_guard lock(m_mutex);
    if (m_finished.empty()) return {};
    taken.swap(m_finished);
  }
  std::vector<Finished> current;
  for (auto& [generation, finished] : taken) {
    // Read without the lock, as only the caller's thread changes it.
    if (generation != m_generation) continue;
    m_pending.erase(finished.key);
    current.push_back(std::move(finished));
  }
  return current;
}

void BackgroundRasteriser::Cancel() {
  const std::lock_guard lock(m_mutex);
  m_jobs.clear();
  m_finished.clear();
  ++m_generation;
  m_pending.clear();
}

void BackgroundRasteriser::Work(const std::stop_token& stop) {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(m_mutex);
      // After a stop request this returns false only once the queue is empty, so waiting jobs are
      // still drawn.
      if (!m_wake.wait(lock, stop, [this] { return !m_jobs.empty(); })) return;
      job = std::move(m_jobs.front());
      m_jobs.pop_front();
    }
    Finished finished{job.key, {}, {}};
    // Drawn outside the lock, so the caller never waits for a picture.
    finished.bitmap = ArtLibrary::Render(job.svg, job.width, job.height, finished.error);
    const std::lock_guard lock(m_mutex);
    m_finished.emplace_back(job.generation, std::move(finished));
  }
}

}  // namespace torqlet
