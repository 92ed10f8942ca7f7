#include "server/standalone/Connection.h"

#include <utility>

#include <poll.h>

#include "server/GameServer.h"

namespace torqlet::server {
namespace {

using namespace std::chrono_literals;

constexpr auto kIdleTime = 15s;
constexpr auto kHeadTime = 5s;
constexpr auto kTransferTime = 30s;
constexpr auto kLingerTime = 2s;
/// What is left to a transfer that is under way when the server stops.
constexpr auto kStoppingTime = 3s;
constexpr std::size_t kRoomForHeaders = 64 * 1024;

}  // namespace

Connection::Connection(int socket, SSL_CTX* tls, int stopEvent, std::string host)
    : host(std::move(host)), m_socket(socket), m_stopEvent(stopEvent), m_tls(tls ? SSL_new(tls) : nullptr, SSL_free) {
  if (m_tls) {
    SSL_set_fd(m_tls.get(), socket);
    SSL_set_accept_state(m_tls.get());  // The first read does the handshake.
  }
}

Connection::~Connection() {
  if (m_tls) SSL_shutdown(m_tls.get());
  close(m_socket);
}

bool Connection::AwaitRequest() {
  m_deadline = SteadyClock::now() + kIdleTime;
  if (m_unread.empty() && !Fill(true)) return false;
  const auto start = SteadyClock::now();
  m_deadline = start + kHeadTime;
  m_bodyDeadline = start + kTransferTime;
  m_bytesAllowed = GameServer::kLargestBody + kRoomForHeaders;
  return true;
}

bool Connection::Flush() {
  const std::string bytes = std::exchange(m_unsent, {});
  for (std::string_view rest = bytes; !rest.empty();) {
    ERR_clear_error();
    const int sent = m_tls ? SSL_write(m_tls.get(), rest.data(), static_cast<int>(rest.size()))
                           : static_cast<int>(send(m_socket, rest.data(), rest.size(), MSG_NOSIGNAL));
    if (sent > 0) {
      rest.remove_prefix(sent);
    } else if (!AwaitRetry(sent, POLLOUT, false)) {
      return false;
    }
  }
  return true;
}

void Connection::Linger() {
  if (m_tls) SSL_shutdown(m_tls.get());
  m_tls.reset();
  shutdown(m_socket, SHUT_WR);
  m_deadline = SteadyClock::now() + kLingerTime;
  while (SteadyClock::now() < m_deadline && Fill(false)) continue;
}

ssize_t Connection::read(char* bytes, std::size_t size) {
  // A client that sent "Expect: 100-continue" waits for the interim reply before it sends more.
  if (m_bytesAllowed == 0 || (m_unread.empty() && !(Flush() && Fill(false)))) return -1;
  const std::size_t count = m_unread.copy(bytes, std::min(size, m_bytesAllowed));
  m_unread.remove_prefix(count);
  m_bytesAllowed -= count;
  return static_cast<ssize_t>(count);
}

ssize_t Connection::write(const char* bytes, std::size_t size) {
  m_unsent.append(bytes, size);
  return static_cast<ssize_t>(size);
}

bool Connection::Fill(bool idle) {
  while (true) {
    ERR_clear_error();
    const int received = m_tls ? SSL_read(m_tls.get(), m_buffer.data(), static_cast<int>(m_buffer.size()))
                               : static_cast<int>(recv(m_socket, m_buffer.data(), m_buffer.size(), 0));
    if (received > 0) {
      m_unread = {m_buffer.data(), static_cast<std::size_t>(received)};
      return true;
    }
    if (!AwaitRetry(received, POLLIN, idle)) return false;
  }
}

bool Connection::AwaitRetry(int result, short plainEvent, bool idle) {
  short event = plainEvent;
  if (m_tls) {
    const int error = SSL_get_error(m_tls.get(), result);
    if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE) return false;
    event = error == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT;
  } else if (result == 0 || errno != EAGAIN) {
    return false;
  }

  std::array<pollfd, 2> watched{{{m_socket, event}, {m_stopEvent, POLLIN}}};
  while (true) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(m_deadline - SteadyClock::now());
    if (left <= 0ms) return false;
    if (poll(watched.data(), watched.size(), static_cast<int>(left.count())) <= 0) continue;
    if (watched[1].revents) {
      if (idle) return false;
      m_deadline = std::min(m_deadline, SteadyClock::now() + kStoppingTime);
      m_bodyDeadline = std::min(m_bodyDeadline, m_deadline);
      watched[1].fd = -1;
    }
    if (watched[0].revents) return true;
  }
}

}  // namespace torqlet::server
