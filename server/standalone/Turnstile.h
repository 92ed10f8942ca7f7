#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>

namespace torqlet::server {

/// Lets so many threads at a time through, in the order in which they came. A thread that leaves hands its place to
/// the first that waits, and wakes only that one: a crowd that waits is not woken at every turn.
class Turnstile {
 public:
  explicit Turnstile(int atOnce) : m_atOnce(atOnce) {}

  /// Waits until it is the caller's turn; each Enter is followed by a Leave.
  void Enter() {
    std::unique_lock lock(m_lock);
    if (m_waiting.empty() && m_inside < m_atOnce) {
      ++m_inside;
      return;
    }
    Waiting waiting;
    m_waiting.push_back(&waiting);
    waiting.called.wait(lock, [&] { return waiting.admitted; });
  }

  void Leave() {
    const std::lock_guard lock(m_lock);
    if (m_waiting.empty()) {
      --m_inside;
      return;
    }
    // Woken with the lock held: the waiting thread, and what it waits on, are there until it has the lock.
    Waiting& next = *m_waiting.front();
    m_waiting.pop_front();
    next.admitted = true;
    next.called.notify_one();
  }

 private:
  struct Waiting {
    std::condition_variable called;
    bool admitted = false;
  };

  const int m_atOnce;
  std::mutex m_lock;
  std::deque<Waiting*> m_waiting;
  int m_inside = 0;
};

}  // namespace torqlet::server
