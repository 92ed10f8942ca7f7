#pragma once

#include <chrono>
#include <mutex>
#include <optional>

namespace torqlet::server {

/// Lets through at most so many lines of one kind a minute, and tells with the next one it lets through how many it
/// held back, so that no client can fill the disk with what the server logs about its requests. Any thread may ask.
class LogLimit {
 public:
  using SteadyClock = std::chrono::steady_clock;

  explicit LogLimit(int perMinute) : m_perMinute(perMinute) {}

  /// Nothing when the line is to be held back; else how many were held back before it.
  std::optional<int> Take(SteadyClock::time_point now = SteadyClock::now()) {
    const std::lock_guard lock(m_lock);
    if (now - m_minuteStart >= std::chrono::minutes(1)) {
      m_minuteStart = now;
      m_taken = 0;
    }
    if (m_taken == m_perMinute) {
      ++m_heldBack;
      return std::nullopt;
    }
    ++m_taken;
    return std::exchange(m_heldBack, 0);
  }

 private:
  const int m_perMinute;
  std::mutex m_lock;
  SteadyClock::time_point m_minuteStart;
  int m_taken = 0;
  int m_heldBack = 0;
};

}  // namespace torqlet::server
