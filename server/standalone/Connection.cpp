#include "server/standalone/Connection.h"

#include <utility>

#include <poll.h>

#include "server/GameServer.h"
#include "server/standalone/RequestHead.h"

namespace torqlet::server {
namespace {

using namespace std::chrono_literals;

/// Before the first request, and between two: the game sends its requests one after another.
constexpr auto kIdleTime = 5s;
constexpr auto kHeadTime = 5s;
constexpr auto kTransferTime = 30s;
/// From the moment that a reply is ready to the moment that the client has taken all of it.
constexpr auto kReplyTime = 10s;
constexpr auto kLingerTime = 2s;
/// What is left to a transfer that is under way when the server stops.
constexpr auto kStoppingTime = 3s;

}  // namespace

Connection::Connection(int socket, SSL_CTX* tls, int stopEvent, std::string host)
    : host(std::move(host)),
      m_socket(socket),
      m_stopEvent(stopEvent),
      m_tls(tls ? SSL_new(tls) : nullptr, SSL_free),
      m_idleSince(SteadyClock::now()) {
  if (m_tls) {
    SSL_set_fd(m_tls.get(), socket);
    SSL_set_accept_state(m_tls.get());  // The first read does the handshake.
  }
  Publish();
}

void Connection::Publish() {
  m_published.store(m_closed || m_ended || !m_idleSince ? kNotIdle : m_idleSince->time_since_epoch().count(),
                    std::memory_order_relaxed);
}

Connection::~Connection() {
  Close();
}

void Connection::Close() {
  const std::lock_guard lock(m_state);
  if (std::exchange(m_closed, true)) return;
  Publish();
  if (m_tls && !m_ended) SSL_shutdown(m_tls.get());
  close(m_socket);
  // What the connection took, it gives back on the thread that closes it, its own, rather than on the thread that
  // forgets it later: that thread accepts every connection, and freeing into another thread's memory would have it
  // wait for that memory's lock behind every busy request.
  m_tls.reset();
  m_head = {};
  m_unsent = {};
  m_unread = {};
  m_buffer.reset();
}

bool Connection::Handshake(Turnstile& turns, Turnstile::Order order) {
  if (!m_tls) return true;
  m_deadline = SteadyClock::now() + kIdleTime;
  short event = POLLIN;  // The client speaks first.
  while (true) {
    if (!Await(event, true)) return false;
    ERR_clear_error();
    // What costs the server most, the agreement of the key and the signature, comes with its first reply; what follows
    // is cheap, and needs no turn.
    const bool costly = BIO_number_written(SSL_get_wbio(m_tls.get())) == 0;
    if (costly) turns.Enter(order);
    const int result = SSL_do_handshake(m_tls.get());
    if (costly) turns.Leave();
    if (result == 1) return true;
    const int error = SSL_get_error(m_tls.get(), result);
    if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE) return false;
    event = error == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT;
  }
}

Connection::Arrival Connection::AwaitRequest() {
  {
    const std::lock_guard lock(m_state);
    m_idleSince = SteadyClock::now();
    Publish();
  }
  m_deadline = SteadyClock::now() + kIdleTime;
  if (m_unread.empty() && !Fill(true)) return Arrival::Gone;
  const auto start = SteadyClock::now();
  m_deadline = start + kHeadTime;
  m_bodyDeadline = start + kTransferTime;
  m_head.clear();
  m_headRead = 0;
  while (!TakeHead()) {
    if (m_head.size() > kLongestHead) return Arrival::TooLong;
    if (!Fill(false)) return Arrival::Gone;
  }
  m_bytesAllowed = m_head.size() + GameServer::kLargestBody;
  return Arrival::Head;
}

bool Connection::TakeHead() {
  const std::size_t searchFrom = m_head.size() < 2 ? 0 : m_head.size() - 2;
  const std::size_t taken = std::min(m_unread.size(), kLongestHead + 1 - m_head.size());
  m_head.append(m_unread.substr(0, taken));
  m_unread.remove_prefix(taken);
  // The empty line that ends the head. A lone LF counts, so that the head is judged rather than waited for.
  std::size_t end = m_head.npos;
  for (const std::string_view ending : {"\n\r\n", "\n\n"}) {
    const std::size_t found = m_head.find(ending, searchFrom);
    if (found != m_head.npos) end = std::min(end, found + ending.size());
  }
  if (end == m_head.npos) return false;
  // What follows belongs to the body; it came in right before what is still unread.
  const std::size_t beyond = m_head.size() - end;
  m_unread = {m_unread.data() - beyond, m_unread.size() + beyond};
  m_head.resize(end);
  return true;
}

bool Connection::PauseUntil(SteadyClock::time_point then) {
  // The client's next request may be there already, so only its leaving is watched for: a client that has closed its
  // end while it waits will read no reply.
  std::array<pollfd, 2> watched{{{m_socket, POLLRDHUP}, {m_stopEvent, POLLIN}}};
  for (auto left = then - SteadyClock::now(); left > 0s; left = then - SteadyClock::now()) {
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(left);
    if (poll(watched.data(), watched.size(), static_cast<int>(wait.count())) > 0) return false;
  }
  return true;
}

bool Connection::SetWorking(bool working) {
  const std::lock_guard lock(m_state);
  m_idleSince.reset();
  if (!working) m_idleSince = SteadyClock::now();
  Publish();
  return !m_ended;
}

std::optional<Connection::SteadyClock::time_point> Connection::IdleSince() const {
  const SteadyClock::rep since = m_published.load(std::memory_order_relaxed);
  if (since == kNotIdle) return std::nullopt;
  return SteadyClock::time_point(SteadyClock::duration(since));
}

bool Connection::EndIfLeft() {
  const std::lock_guard lock(m_state);
  if (m_closed || m_ended) return true;
  pollfd watched{m_socket, POLLRDHUP, 0};
  if (!m_idleSince || poll(&watched, 1, 0) <= 0 || !(watched.revents & (POLLRDHUP | POLLHUP | POLLERR))) return false;
  shutdown(m_socket, SHUT_RDWR);
  m_ended = true;
  Publish();
  return true;
}

bool Connection::EndIfIdle() {
  const std::lock_guard lock(m_state);
  if (!m_idleSince || m_closed || m_ended) return false;
  // Wakes the connection's thread, which finds the socket closed for reading and writing.
  shutdown(m_socket, SHUT_RDWR);
  m_ended = true;
  Publish();
  return true;
}

bool Connection::Flush() {
  if (m_unsent.empty()) return true;
  const auto readingDeadline = std::exchange(m_deadline, SteadyClock::now() + kReplyTime);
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
  m_deadline = readingDeadline;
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
  if (m_headRead < m_head.size()) {
    const std::size_t count = m_head.copy(bytes, size, m_headRead);
    m_headRead += count;
    m_bytesAllowed -= count;
    return static_cast<ssize_t>(count);
  }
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
    if (!m_buffer) m_buffer = std::make_unique_for_overwrite<char[]>(kBufferSize);
    const int received = m_tls ? SSL_read(m_tls.get(), m_buffer.get(), static_cast<int>(kBufferSize))
                               : static_cast<int>(recv(m_socket, m_buffer.get(), kBufferSize, 0));
    if (received > 0) {
      m_unread = {m_buffer.get(), static_cast<std::size_t>(received)};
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
  return Await(event, idle);
}

bool Connection::Await(short event, bool idle) {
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
