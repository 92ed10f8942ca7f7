/*
 * Keeps for each host a queue of the times at which it made players, drops those an hour old or
 * older, and refuses when the queue is full.
 */
#include "server/services/NewPlayerQuota.h"

#include <chrono>

#include "server/protocol/Refusal.h"

namespace torqlet::server {
namespace {

constexpr Timestamp kPeriod = Milliseconds(std::chrono::hours(1));

}  // namespace

void NewPlayerQuota::Take(std::string_view host, Timestamp now, UndoLog& undo) {
  if (host.empty()) return;
  if (now - m_lastSweep >= kPeriod) ForgetBefore(now - kPeriod);
  std::deque<Timestamp>& made = m_made[std::string(host)];
  while (!made.empty() && made.front() <= now - kPeriod) made.pop_front();
  if (std::ssize(made) >= m_perHour) {
    throw Refusal(Code::TooManyNewPlayers, "too many new players from one address; try again in an hour");
  }
  made.push_back(now);
  // Looks the host up again, since a sweep may have erased its entry before the undo runs.
  undo.Add([this, key = std::string(host)] {
    if (const auto known = m_made.find(key); known != m_made.end() && !known->second.empty()) known->second.pop_back();
  });
}

void NewPlayerQuota::ForgetBefore(Timestamp start) {
  std::erase_if(m_made, [start](const auto& entry) { return entry.second.empty() || entry.second.back() <= start; });
  // This sum is the `now` that Take was given.
  m_lastSweep = start + kPeriod;
}

}  // namespace torqlet::server
