#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "server/standalone/Turnstile.h"

namespace torqlet::server {

/// One client's socket, with or without TLS, as the stream that httplib reads requests from.
///
/// httplib's own streams limit the time between two bytes and nothing else, so a client could keep a thread for ever or
/// fill the memory with one endless header. Here each request has a deadline and a number of bytes that it may take,
/// and a shorter deadline for its head, which a game sends in one piece and which is read whole, within a size, before
/// httplib sees it. A reply must be taken within a deadline too.
class Connection final : public httplib::Stream {
 public:
  using SteadyClock = std::chrono::steady_clock;

  /// Owns the non-blocking `socket`. `tls` is null for plain HTTP. `stopEvent` turns readable when the server stops.
  /// `host` names the client's machine.
  Connection(int socket, SSL_CTX* tls, int stopEvent, std::string host);
  ~Connection() override;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  /// Makes the TLS handshake, within the time that a connection may wait for its client: each step that the server
  /// works on, and only that, goes through `turns` in `order`, while waiting for the client holds no turn. False when
  /// it fails, the client leaves or stays idle, or the server stops.
  bool Handshake(Turnstile& turns, Turnstile::Order order);
  enum class Arrival { Head, TooLong, Gone };
  /// Waits for the whole head of the next request, which Head() then holds. Gone when the client has left or stays
  /// idle, the head is late, or the server stops; TooLong for a head beyond kLongestHead bytes, which stays unread.
  Arrival AwaitRequest();
  std::string_view Head() const { return m_head; }
  /// Waits until then. False when the server stops, the client leaves or the connection is ended meanwhile.
  bool PauseUntil(SteadyClock::time_point then);
  /// While the server works on a request, and only then, the connection is not idle: EndIfIdle leaves it alone. False
  /// when it has been ended.
  bool SetWorking(bool working);
  /// The head of the request has been read: its body may take the rest of the request's time.
  void ReadBody() { m_deadline = m_bodyDeadline; }
  /// Sends what has been written, in one piece.
  bool Flush();
  /// What has been written and not yet sent.
  std::size_t Unsent() const { return m_unsent.size(); }
  void DropUnsent() {
    m_unsent.clear();
    m_unsent.shrink_to_fit();
  }
  /// Discards what the client is still sending, for a short while: closing on unread bytes would destroy the reply.
  void Linger();
  void Close();

  /// Since when it has waited for its client; nothing while the server works on a request, and once the connection is
  /// closed or ended. Any thread may ask.
  std::optional<SteadyClock::time_point> IdleSince() const;
  /// From any thread: ends the connection, unless the server works on a request. True when it does.
  bool EndIfIdle();
  /// From any thread: ends the connection if its client has left while it waits for the client, which its own thread
  /// may not have noticed yet. True when it does, or when the connection is already closed or ended.
  bool EndIfLeft();

  bool is_readable() const override { return true; }
  bool is_writable() const override { return true; }
  ssize_t read(char* bytes, std::size_t size) override;
  ssize_t write(const char* bytes, std::size_t size) override;
  void get_remote_ip_and_port(std::string&, int&) const override {}
  void get_local_ip_and_port(std::string&, int&) const override {}
  socket_t socket() const override { return m_socket; }

  const std::string host;

 private:
  bool Fill(bool idle);
  /// After a transfer that moved nothing: waits until trying again makes sense, or returns false.
  bool AwaitRetry(int result, short plainEvent, bool idle);
  /// Waits until the socket is ready for `event`, within the deadline. While `idle`, the server's stopping ends it.
  bool Await(short event, bool idle);
  /// Moves what has come in of the head into m_head. True once it is whole.
  bool TakeHead();

  const int m_socket;
  int m_stopEvent;
  std::unique_ptr<SSL, decltype(&SSL_free)> m_tls;
  SteadyClock::time_point m_deadline;
  SteadyClock::time_point m_bodyDeadline;
  std::size_t m_bytesAllowed = 0;
  static constexpr std::size_t kBufferSize = 16 * 1024;
  /// Taken and given back on the connection's own thread, as all that it holds beyond itself.
  std::unique_ptr<char[]> m_buffer;
  std::string_view m_unread;
  std::string m_head;
  std::size_t m_headRead = 0;
  std::string m_unsent;

  /// What IdleSince says, from m_idleSince, m_closed and m_ended, whenever one of them changes.
  void Publish();

  /// Guards the socket against being ended by another thread as it closes or starts a request.
  mutable std::mutex m_state;
  bool m_closed = false;
  bool m_ended = false;
  std::optional<SteadyClock::time_point> m_idleSince;
  /// Read without the lock: the thread that accepts connections asks every one of them when the server is full.
  static constexpr SteadyClock::rep kNotIdle = std::numeric_limits<SteadyClock::rep>::min();
  std::atomic<SteadyClock::rep> m_published{kNotIdle};
};

}  // namespace torqlet::server
