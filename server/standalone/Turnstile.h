#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace torqlet::server {

/// Lets so many threads at a time through, in the order in which they came.
class Turnstile {
 public:
  explicit Turnstile(int atOnce) : m_atOnce(atOnce) {}

  /// Waits until it is the caller's turn; each Enter is followed by a Leave.
  void Enter() {
    std::unique_lock lock(m_lock);
    const std::uint64_t ticket = m_issued++;
    m_turn.wait(lock, [&] { return ticket == m_admitted && m_inside < m_atOnce; });
    ++m_admitted;
    ++m_inside;
    // The next in line may go too, if there is room.
    m_turn.notify_all();
  }

  void Leave() {
    {
      const std::lock_guard lock(m_lock);
      --m_inside;
    }
    m_turn.notify_all();
  }

 private:
  const int m_atOnce;
  std::mutex m_lock;
  std::condition_variable m_turn;
  std::uint64_t m_issued = 0;
  std::uint64_t m_admitted = 0;
  int m_inside = 0;
};

}  // namespace torqlet::server
