#pragma once

#include <array>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace torqlet::server {

/// Lets so many threads at a time through, in the order in which they came, those that come `Later` after the others.
/// A thread that leaves hands its place to the first that waits, and wakes only that one: a crowd that waits is not
/// woken at every turn. Of every few places handed on, one goes to those that came later, if any wait, so that the
/// others cannot hold them off for ever.
class Turnstile {
 public:
  enum Order { InTurn, Later };

  explicit Turnstile(int atOnce) : m_atOnce(atOnce) {}

  /// Waits until it is the caller's turn; each Enter is followed by a Leave.
  void Enter(Order order = InTurn) {
    std::unique_lock lock(m_lock);
    if (m_waiting[InTurn].empty() && (order == InTurn || m_waiting[Later].empty()) && m_inside < m_atOnce) {
      ++m_inside;
      return;
    }
    Waiting waiting;
    m_waiting[order].push_back(&waiting);
    waiting.called.wait(lock, [&] { return waiting.admitted; });
  }

  /// How many wait, for a test to know when all that it started do.
  std::size_t Waiters() {
    const std::lock_guard lock(m_lock);
    return m_waiting[InTurn].size() + m_waiting[Later].size();
  }

  void Leave() {
    const std::lock_guard lock(m_lock);
    const bool later = !m_waiting[Later].empty() && (m_waiting[InTurn].empty() || ++m_handedOn % kLaterEvery == 0);
    auto& waiting = m_waiting[later ? Later : InTurn];
    if (waiting.empty()) {
      --m_inside;
      return;
    }
    // Woken with the lock held: the waiting thread, and what it waits on, are there until it has the lock.
    Waiting& next = *waiting.front();
    waiting.pop_front();
    next.admitted = true;
    next.called.notify_one();
  }

 private:
  struct Waiting {
    std::condition_variable called;
    bool admitted = false;
  };

  static constexpr unsigned kLaterEvery = 4;

  const int m_atOnce;
  std::mutex m_lock;
  std::array<std::deque<Waiting*>, 2> m_waiting;
  int m_inside = 0;
  unsigned m_handedOn = 0;
};

}  // namespace torqlet::server
