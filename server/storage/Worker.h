#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace torqlet::server {

/// A thread that does other threads' jobs one after another: those of each `whose` in the order they came, and of those
/// that have jobs waiting, next the one whose jobs have taken the thread least while they waited. One that has many
/// waiting, or long ones, delays another's by little more than the job being done.
///
/// It takes the place of a lock around the database. A contended lock stands unused while each next owner wakes up,
/// which takes about as long as a whole transaction; this thread goes straight on to the next job.
class Worker {
 public:
  /// Returns when the job is done, or throws what the job threw.
  void Run(const std::function<void()>& job, std::string_view whose = {});

 private:
  void Work(const std::stop_token& stop);

  std::mutex m_mutex;
  std::condition_variable_any m_jobArrived;
  struct Waiting {
    std::deque<std::packaged_task<void()>> jobs;
    /// The time that its jobs have taken since it began to wait, counted from where the others stood then.
    std::chrono::nanoseconds taken{};
  };
  /// Of those that have jobs waiting.
  std::map<std::string, Waiting, std::less<>> m_waiting;
  /// Where the last that was served stood: one that begins to wait starts from there, neither before nor after the
  /// others.
  std::chrono::nanoseconds m_served{};
  std::jthread m_thread{[this](const std::stop_token& stop) { Work(stop); }};
};

}  // namespace torqlet::server
