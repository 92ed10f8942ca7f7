#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace torqlet::server {

/// A thread that does other threads' jobs one after another, in the order they came.
///
/// It takes the place of a lock around the database. A contended lock stands unused while each next owner wakes up,
/// which takes about as long as a whole transaction; this thread goes straight on to the next job.
class Worker {
 public:
  /// Returns when the job is done, or throws what the job threw.
  void Run(const std::function<void()>& job);

 private:
  void Work(const std::stop_token& stop);

  std::mutex m_mutex;
  std::condition_variable_any m_jobArrived;
  std::deque<std::packaged_task<void()>> m_jobs;
  std::jthread m_thread{[this](const std::stop_token& stop) { Work(stop); }};
};

}  // namespace torqlet::server
