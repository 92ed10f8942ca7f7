#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "engine/draw/TextureCache.h"

namespace torqlet {

/// Rasterises composed SVG documents on a thread of its own, for pictures that can wait while another stands in for
/// them. A job touches nothing but its own document, so the thread shares no state with the game. The thread starts
/// with the first job and ends with the rasteriser.
class BackgroundRasteriser {
 public:
  using Key = TextureCache::Key;

  struct Finished {
    Key key;
    Bitmap bitmap;
    /// Empty unless the document could not be drawn.
    std::string error;
  };

  bool IsPending(const Key& key) const { return m_pending.contains(key); }
  void Add(const Key& key, std::string svg, int width, int height);
  /// What has been finished since the last call, and was not cancelled.
  std::vector<Finished> TakeFinished();
  /// Forgets every job, whether waiting, under way or finished.
  void Cancel();

 private:
  struct Job {
    Key key;
    std::string svg;
    int width, height;
    int generation;
  };

  void Work(const std::stop_token& stop);

  /// Touched by the caller's thread only.
  std::unordered_set<Key, TextureCache::KeyHash> m_pending;

  std::mutex m_mutex;
  std::condition_variable_any m_wake;
  std::deque<Job> m_jobs;
  std::vector<std::pair<int, Finished>> m_finished;
  int m_generation = 0;
  /// Last, so that it stops before the rest goes.
  std::jthread m_thread;
};

}  // namespace torqlet
