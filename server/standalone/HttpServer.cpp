#include "server/standalone/HttpServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <malloc.h>
#include <poll.h>
#include <sched.h>
#include <sys/eventfd.h>
#include <sys/resource.h>

#include <condition_variable>
#include <csignal>
#include <deque>
#include <future>
#include <list>
#include <map>
#include <mutex>
#include <ranges>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Log.h"
#include "server/GameServer.h"
#include "server/LogLimit.h"
#include "server/standalone/Connection.h"
#include "server/standalone/Host.h"
#include "server/standalone/RequestHead.h"

namespace torqlet::server {
namespace {

using namespace std::chrono_literals;
using TlsContext = std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)>;
using SteadyClock = std::chrono::steady_clock;

/// Below the 1024 open files that a process is usually allowed.
constexpr std::size_t kMostConnections = 1000;
/// A connection turned away is closed after this pause rather than at once, so that a client that opens another the
/// moment one is closed opens only so many a second, and a full server takes in a host whose idle connection it ended
/// to make room only after it; at most so many are held, of one host and in all, and any beyond are closed or taken in
/// at once.
constexpr auto kPauseBeforeClosing = 1s;
constexpr std::size_t kMostHeldOfAHost = 8;
constexpr std::size_t kMostHeld = 256;
/// The files that the server keeps open beside its connections: the database and its log, the port, and a few more.
constexpr std::size_t kOtherFiles = 64;
/// Enough for the players behind one home router; a host that opens more cannot crowd out the others.
constexpr int kMostConnectionsOfAHost = 32;
/// Then a connection is closed and the game opens another, as it would after a pause.
constexpr int kMostRequestsOfAConnection = 1000;
constexpr auto kPauseWhenFull = 20ms;
/// Connections that have given up their places, being ended to make room, whose threads have yet to close them.
constexpr std::size_t kMostEnding = 16;
/// New connections, and so TLS handshakes, that one host may open in a second, on average over a second: many times
/// what the games behind one router open, since each keeps its connection for as long as it goes on asking.
constexpr int kNewConnectionsOfAHostPerSecond = 32;
/// A host whose requests would wait longer than this for their turn loses the connection instead.
constexpr auto kLongestTurn = 30s;
constexpr auto kTrimInterval = 1s;
/// A thread of the crew that has had no connection to serve for this long ends.
constexpr auto kLongestIdleThread = 10s;
/// What requests may hold beyond a small one, from the first byte of a large body to the reply, together and of one
/// host: a part small enough that a few hosts leave room for the others.
constexpr std::size_t kBodyBudget = 128 * 1024 * 1024;
constexpr std::size_t kBodyBudgetOfAHost = kBodyBudget / 16;
/// What the large replies that wait to be taken may hold, together and of one host.
constexpr std::size_t kReplyBudget = 64 * 1024 * 1024;
constexpr std::size_t kReplyBudgetOfAHost = kReplyBudget / 16;
/// What one turn of a host's pace pays for, of the work of the transactions on the one thread that runs them and of the
/// bytes that the request and its reply move, each to be received or sent, deciphered or sealed, and parsed: a request
/// that takes more takes more turns.
constexpr auto kWorkOfATurn = 1ms;
constexpr std::size_t kBytesOfATurn = 256 * 1024;

TlsContext LoadTls(const std::optional<TlsFiles>& files) {
  TlsContext context(files ? SSL_CTX_new(TLS_server_method()) : nullptr, SSL_CTX_free);
  if (!files) return context;
  SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION);
  // The key is agreed over one of the two groups that cost the server little, whatever the client offers first: P-384,
  // which some systems' settings put first for every program, takes some 25 times the processor time of X25519, and a
  // client could ask for it on every handshake. Every TLS client can use one of these two.
  SSL_CTX_set1_groups_list(context.get(), "X25519:P-256");
  // No game resumes a session, so the server makes none to be resumed: no tickets, which it would otherwise make two
  // of, each sealed, on every new connection, and no cache of sessions.
  SSL_CTX_set_num_tickets(context.get(), 0);
  SSL_CTX_set_options(context.get(), SSL_OP_NO_TICKET);
  SSL_CTX_set_session_cache_mode(context.get(), SSL_SESS_CACHE_OFF);
  if (SSL_CTX_use_certificate_chain_file(context.get(), files->certificate.c_str()) != 1) {
    throw std::runtime_error(fmt::format("{} is not a readable PEM certificate.", files->certificate.string()));
  }
  if (SSL_CTX_use_PrivateKey_file(context.get(), files->key.c_str(), SSL_FILETYPE_PEM) != 1 ||
      SSL_CTX_check_private_key(context.get()) != 1) {
    throw std::runtime_error(fmt::format("{} is not the certificate's private key.", files->key.string()));
  }
  return context;
}

void Answer(httplib::Response& response, Response answer) {
  response.status = answer.status;
  response.body = std::move(answer.body);
  // Not text/plain, which httplib would try to compress.
  response.set_header("Content-Type", "application/octet-stream");
}

/// Bytes that all connections share, taken for as long as a share lives, of which one host may take only a part.
class Budget {
 public:
  Budget(std::size_t bytes, std::size_t ofAHost) : m_left(bytes), m_ofAHost(ofAHost) {}

  class Share {
   public:
    /// Refused when too little is left, in all or to the host.
    Share(Budget& budget, const std::string& host, std::size_t bytes = 0)
        : m_budget(budget), m_host(host), m_granted(Grow(bytes)) {}
    ~Share() {
      if (m_bytes > 0) m_budget.Give(m_host, m_bytes);
    }
    Share(const Share&) = delete;
    Share& operator=(const Share&) = delete;

    bool Granted() const { return m_granted; }
    /// Takes more, as what it pays for arrives. False, taking nothing, when too little is left.
    bool Grow(std::size_t bytes) {
      if (bytes == 0) return true;
      if (!m_budget.Take(m_host, bytes)) return false;
      m_bytes += bytes;
      return true;
    }

   private:
    Budget& m_budget;
    const std::string& m_host;
    std::size_t m_bytes = 0;
    bool m_granted;
  };

 private:
  bool Take(const std::string& host, std::size_t bytes) {
    const std::lock_guard lock(m_lock);
    if (bytes > m_left || m_takenBy[host] + bytes > m_ofAHost) return false;
    m_left -= bytes;
    m_takenBy[host] += bytes;
    return true;
  }

  void Give(const std::string& host, std::size_t bytes) {
    const std::lock_guard lock(m_lock);
    m_left += bytes;
    if ((m_takenBy[host] -= bytes) == 0) m_takenBy.erase(host);
  }

  std::mutex m_lock;
  std::size_t m_left;
  const std::size_t m_ofAHost;
  std::unordered_map<std::string, std::size_t> m_takenBy;
};

/// Spaces out what each host asks for so that it gets no more than so many in a second on average, with as many at
/// once. What is beyond waits for its turn: a host never sees a refusal from it, only a slower reply. A host is charged
/// only for what is served: not for what would wait too long, nor for what it gives up while it waits.
class Pace {
 public:
  using SteadyClock = Connection::SteadyClock;

  /// None for 0.
  explicit Pace(int perSecond)
      : m_interval(perSecond > 0 ? std::chrono::nanoseconds(1s) / perSecond : SteadyClock::duration::zero()) {}

  /// When the host's next request may be served, for which the host is then charged. Nothing, and no charge, when that
  /// is further away than `longest`.
  std::optional<SteadyClock::time_point> TurnOf(const std::string& host, SteadyClock::duration longest) {
    const auto now = SteadyClock::now();
    if (m_interval == SteadyClock::duration::zero()) return now;
    const std::lock_guard lock(m_lock);
    if (m_due.size() > 4 * kMostConnections) std::erase_if(m_due, [&](const auto& due) { return due.second < now; });
    // The moment by which the host would have sent what it has sent, at the allowed rate.
    auto& due = m_due[host];
    const auto next = std::max(due, now) + m_interval;
    const auto turn = std::max(now, next - 1s);
    if (turn - now > longest) return std::nullopt;
    due = next;
    return turn;
  }

  /// Takes back the charge for a turn that was not used.
  void Refund(const std::string& host) {
    if (m_interval == SteadyClock::duration::zero()) return;
    const std::lock_guard lock(m_lock);
    if (const auto due = m_due.find(host); due != m_due.end()) due->second -= m_interval;
  }

  /// Moves the host's turn on by what its request took beyond one turn's worth, of the transactions' thread and of
  /// bytes moved.
  void Weigh(const std::string& host, std::chrono::nanoseconds work, std::size_t bytes) {
    const auto turns = work / kWorkOfATurn + static_cast<std::int64_t>(bytes / kBytesOfATurn);
    if (m_interval == SteadyClock::duration::zero() || turns == 0) return;
    const std::lock_guard lock(m_lock);
    m_due[host] = std::max(m_due[host], SteadyClock::now()) + turns * m_interval;
  }

 private:
  const SteadyClock::duration m_interval;
  std::mutex m_lock;
  std::unordered_map<std::string, SteadyClock::time_point> m_due;
};

/// The connections that hold a place, of all that the server may keep, and how many of them each host has. A connection
/// gives up its place as soon as it is ended to make room or its thread closes it, rather than once it is forgotten: a
/// game that closes its connection and opens another at once is not taken for a host that holds both. What a full
/// server asks of it on every connection that it accepts costs the same however many connections there are.
class Places {
 public:
  /// How many places a host holds, which its connections read without the lock.
  using Count = std::shared_ptr<const std::atomic<int>>;

  /// The host's count, shared by those of its connections that hold a place.
  Count Take(const Connection& connection) {
    const std::lock_guard lock(m_lock);
    auto& count = m_ofHost[connection.host];
    if (!count) count = std::make_shared<std::atomic<int>>(0);
    if (m_holders.insert(&connection).second) Move(*count, +1);
    return count;
  }

  /// Each connection gives its place up once, however often it is told to.
  void Leave(const Connection& connection) {
    const std::lock_guard lock(m_lock);
    if (m_holders.erase(&connection) == 0) return;
    const auto host = m_ofHost.find(connection.host);
    if (Move(*host->second, -1) == 0) m_ofHost.erase(host);
  }

  std::size_t Taken() const {
    const std::lock_guard lock(m_lock);
    return m_holders.size();
  }

  int Of(const std::string& host) const {
    const Count count = CountOf(host);
    return count ? count->load() : 0;
  }

  /// Null when the host holds none.
  Count CountOf(const std::string& host) const {
    const std::lock_guard lock(m_lock);
    const auto found = m_ofHost.find(host);
    return found == m_ofHost.end() ? nullptr : found->second;
  }

  /// The places of the host that has the most.
  int Most() const {
    const std::lock_guard lock(m_lock);
    return m_hostsWith.empty() ? 0 : m_hostsWith.rbegin()->first;
  }

 private:
  /// Moves the host from among those with as many places as it had to those with as many as it has.
  int Move(std::atomic<int>& count, int change) {
    const int had = count.load();
    if (had > 0 && --m_hostsWith[had] == 0) m_hostsWith.erase(had);
    const int has = had + change;
    if (has > 0) ++m_hostsWith[has];
    count = has;
    return has;
  }

  mutable std::mutex m_lock;
  std::unordered_set<const Connection*> m_holders;
  std::unordered_map<std::string, std::shared_ptr<std::atomic<int>>> m_ofHost;
  /// How many hosts hold so many places, for each number that some host holds.
  std::map<int, int> m_hostsWith;
};

/// The processors that the server may run on.
int Processors() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) return CPU_COUNT(&allowed);
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

/// The status line's words for the statuses that a request may get before httplib reads it.
std::string_view StatusText(int status) {
  switch (status) {
    case 400:
      return "Bad Request";
    case 413:
      return "Content Too Large";
    case 431:
      return "Request Header Fields Too Large";
    case 503:
      return "Service Unavailable";
    default:
      return "Error";
  }
}

}  // namespace

/// httplib binds the port and speaks HTTP; accepting and serving connections is done here.
class HttpServer::Listener : private httplib::Server {
 public:
  Listener(GameServer& game, TlsContext tls, int requestsOfAHostPerSecond)
      : m_game(game),
        m_tls(std::move(tls)),
        m_pace(requestsOfAHostPerSecond),
        m_arrivals(kNewConnectionsOfAHostPerSecond) {
    set_tcp_nodelay(true);
    // httplib's default, SO_REUSEPORT, would let a second server share the port unnoticed.
    set_socket_options([](socket_t socket) {
      const int yes = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    set_keep_alive_max_count(std::numeric_limits<int>::max());
    set_pre_routing_handler([this](const auto& request, auto& response) { return Screen(request, response); });
    Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                      const httplib::ContentReader& reader) { Answer(response, Serve(request, reader)); });
  }

  ~Listener() override {
    {
      const std::lock_guard lock(m_threadsLock);
      m_stopping = true;
    }
    m_unservedArrived.notify_all();
    eventfd_write(m_stopEvent, 1);
    if (m_acceptor.joinable()) m_acceptor.join();
    if (svr_sock_ != INVALID_SOCKET) close(svr_sock_);
    {
      std::unique_lock lock(m_threadsLock);
      m_threadsEnded.wait(lock, [this] { return m_threads == 0; });
    }
    m_byHost.clear();
    m_connections.clear();
    close(m_stopEvent);
  }

  /// The port, or nothing when it cannot be had.
  std::optional<int> Start(const std::string& host, int port) {
    if (port == 0) {
      port = bind_to_any_port(host);
    } else if (!bind_to_port(host, port)) {
      return std::nullopt;
    }
    if (port < 0) return std::nullopt;
    ::listen(svr_sock_, SOMAXCONN);  // httplib's backlog is 5.
    fcntl(svr_sock_, F_SETFL, O_NONBLOCK);
    m_acceptor = std::thread([this] { Accept(); });
    m_trimmer = std::jthread([this](const std::stop_token& stop) { Trim(stop); });
    return port;
  }

 private:
  struct Conversation;
  using Conversations = std::list<Conversation>;

  void Accept() {
    std::array<pollfd, 2> watched{{{svr_sock_, POLLIN}, {m_stopEvent, POLLIN}}};
    while (poll(watched.data(), watched.size(), UntilAPauseEnds()), !m_stopping) {
      Reap();
      EndPauses(SteadyClock::now());
      if (!(watched[0].revents & POLLIN)) continue;
      if (m_connections.size() >= kMostConnections + kMostEnding || !AcceptOne()) {
        std::this_thread::sleep_for(kPauseWhenFull);
      }
    }
    EndPauses(SteadyClock::time_point::max());
  }

  /// Milliseconds until the next pause of a held connection ends, at most the interval at which done ones are reaped.
  int UntilAPauseEnds() const {
    auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(kTrimInterval);
    if (!m_held.empty()) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(m_held.front().until - SteadyClock::now());
      wait = std::clamp(left, 0ms, wait);
    }
    return static_cast<int>(wait.count());
  }

  /// Holds the connection for a pause, after which it is taken in (`takeIn`) or closed; false, holding nothing, when
  /// the host or all together have as many held as they may.
  bool Hold(int socket, const std::string& host, bool takeIn) {
    auto held = m_heldOf.try_emplace(host, 0).first;
    if (m_held.size() >= m_mostHeld || held->second >= kMostHeldOfAHost) {
      if (held->second == 0) m_heldOf.erase(held);
      return false;
    }
    ++held->second;
    m_held.push_back({socket, SteadyClock::now() + kPauseBeforeClosing, host, takeIn});
    return true;
  }

  /// Ends the pauses that end by then: takes in the connections that wait to be, unless the server stops, and closes
  /// the others.
  void EndPauses(SteadyClock::time_point then) {
    while (!m_held.empty() && m_held.front().until <= then) {
      Held held = std::move(m_held.front());
      m_held.pop_front();
      const auto ofHost = m_heldOf.find(held.host);
      if (--ofHost->second == 0) m_heldOf.erase(ofHost);
      if (held.takeIn && !m_stopping) {
        TakeIn(held.socket, held.host, true);
      } else {
        close(held.socket);
      }
    }
  }

  /// How many connections may be held for a pause within the files that the process may open, whose limit it raises as
  /// far as it needs and may.
  static std::size_t MostHeld() {
    constexpr rlim_t kBeside = kMostConnections + kMostEnding + kOtherFiles;
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return 0;
    if (files.rlim_cur < kBeside + kMostHeld) {
      const rlim_t wanted = std::min<rlim_t>(files.rlim_max, kBeside + kMostHeld);
      if (wanted > files.rlim_cur) {
        files.rlim_cur = wanted;
        if (setrlimit(RLIMIT_NOFILE, &files) != 0) getrlimit(RLIMIT_NOFILE, &files);
      }
    }
    return files.rlim_cur <= kBeside ? 0 : std::min<std::size_t>(kMostHeld, files.rlim_cur - kBeside);
  }

  /// The memory that large requests took goes back to the system, rather than to threads that may not need it. On a
  /// thread of its own, since trimming waits for the lock of each thread's memory in turn.
  void Trim(const std::stop_token& stop) {
    std::mutex sleeping;
    std::condition_variable_any woken;
    std::unique_lock lock(sleeping);
    while (!woken.wait_for(lock, stop, kTrimInterval, [&] { return stop.stop_requested(); })) {
      if (m_trimWanted.exchange(false)) malloc_trim(0);
    }
  }

  /// Forgets the connections whose threads are done with them.
  void Reap() {
    std::vector<Conversations::iterator> done;
    {
      const std::lock_guard lock(m_threadsLock);
      if (m_done.empty()) return;
      done.swap(m_done);
    }
    for (const auto conversation : done) {
      const auto ofHost = m_byHost.find(conversation->connection->host);
      std::erase(ofHost->second, &*conversation);
      if (ofHost->second.empty()) m_byHost.erase(ofHost);
      m_connections.erase(conversation);
    }
  }

  /// Ends an idle connection of the host that has the most, the one idle longest, so that a full server still lets in
  /// a host that has few: one with no connection, or with `newcomers`, at least two fewer than that host, so that hosts
  /// that hold many cannot take turns at ending each other's. Idle is whatever waits for its client: for a handshake, a
  /// request, the rest of one, its turn or the taking of a reply. Failing that, it ends a connection of the newcomer's
  /// own host that its client has left. False when there is no such connection. Room is made without waiting for the
  /// connection to end, so that accepting stays quick however many come.
  bool MakeRoomFor(const std::string& host, int newcomers) {
    // Without looking through every connection, for the many that a crowd of hosts opens again and again.
    if (newcomers > 0 && m_places.Most() < newcomers + 2) return EndOneLeftBy(host);
    // A connection may start on a request, or close, between being chosen and being ended.
    std::vector<const Conversation*> passed;
    for (int attempt = 0; attempt < 3; ++attempt) {
      Conversation* chosen = nullptr;
      std::pair<int, SteadyClock::duration> chosenRank;
      const auto now = SteadyClock::now();
      for (Conversation& conversation : m_connections) {
        if (conversation.ending || std::ranges::find(passed, &conversation) != passed.end()) continue;
        const auto idleSince = conversation.connection->IdleSince();
        if (!idleSince) continue;
        const std::pair rank(conversation.places->load(std::memory_order_relaxed), now - *idleSince);
        if (!chosen || rank > chosenRank) std::tie(chosen, chosenRank) = std::pair(&conversation, rank);
      }
      if (!chosen || (newcomers > 0 && chosenRank.first < newcomers + 2)) break;
      if (chosen->connection->EndIfIdle()) {
        Ended(*chosen);
        Reopening(chosen->connection->host);
        return true;
      }
      passed.push_back(chosen);
    }
    return newcomers > 0 && EndOneLeftBy(host);
  }

  /// Makes room where the host itself has a connection whose client has left and which its thread has yet to close: a
  /// game that closes its connection and opens another at once would otherwise find its host's share still taken. Only
  /// the host's own connections are looked at, for a crowd of hosts that each keep their share full.
  bool EndOneLeftBy(const std::string& host) {
    const auto ofHost = m_byHost.find(host);
    if (ofHost == m_byHost.end()) return false;
    for (Conversation* conversation : ofHost->second) {
      if (conversation->ending || !conversation->connection->EndIfLeft()) continue;
      Ended(*conversation);
      return true;
    }
    return false;
  }

  /// The host's connection has been ended to make room, for being idle: its next new one is taken in after a pause on a
  /// full server (TakeIn), and its handshake waits until those of others have been made. A crowd of hosts that keeps a
  /// full server full, by opening a connection again as soon as one of theirs is ended, would otherwise have a
  /// newcomer's handshake wait behind all of theirs.
  void Reopening(const std::string& host) {
    if (m_reopening.size() >= 4 * kMostConnections) m_reopening.clear();
    ++m_reopening[host];
  }

  Turnstile::Order HandshakeOrderOf(const std::string& host) {
    const auto reopening = m_reopening.find(host);
    if (reopening == m_reopening.end()) return Turnstile::InTurn;
    if (--reopening->second == 0) m_reopening.erase(reopening);
    return Turnstile::Later;
  }

  /// The connection has been ended to make room, and no longer holds a place while its thread closes it.
  void Ended(Conversation& conversation) {
    conversation.ending = true;
    m_places.Leave(*conversation.connection);
  }

  bool AcceptOne() {
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    const int socket = accept4(svr_sock_, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (socket < 0) return false;
    TakeIn(socket, HostOf(peer), false);
    return true;
  }

  /// Serves a new connection, makes room for it, turns it away, or, on a full server for a host whose idle connection
  /// was ended to make room, takes it in after a pause (`paused` once it has waited): a crowd of hosts that keeps a
  /// full server full, by opening a connection again as soon as one of theirs is ended, would otherwise have it end
  /// one after another as fast as it makes handshakes.
  void TakeIn(int socket, const std::string& host, bool paused) {
    if (paused && m_connections.size() >= kMostConnections + kMostEnding) {
      close(socket);
      return;
    }
    const Turnstile::Order order = paused ? Turnstile::Later : HandshakeOrderOf(host);
    const bool full = m_places.Taken() >= kMostConnections;
    if (full && !paused && order == Turnstile::Later && Hold(socket, host, true)) return;
    const int open = m_places.Of(host);
    if (open >= kMostConnectionsOfAHost || (full && !MakeRoomFor(host, open))) {
      if (!Hold(socket, host, false)) close(socket);
      return;
    }
    const auto connection = std::make_shared<Connection>(socket, m_tls.get(), m_stopEvent, host);
    m_connections.push_back({connection, m_places.Take(*connection), false, order});
    auto& ofHost = m_byHost[host];
    ofHost.push_back(&m_connections.back());
    try {
      Launch(std::prev(m_connections.end()));
    } catch (const std::system_error& error) {
      if (m_turnedAway.Take()) Log::Warning("A connection was turned away: {}", error.what());
      ofHost.pop_back();
      if (ofHost.empty()) m_byHost.erase(host);
      m_connections.pop_back();
      m_places.Leave(*connection);
    }
  }

  void Converse(Connection& connection, Turnstile::Order handshake) {
    t_connection = &connection;
    // The handshake, which costs the server far more than a request, waits for the host's turn like a request.
    const auto turn = m_arrivals.TurnOf(connection.host, kLongestTurn);
    const bool paused = turn && connection.PauseUntil(*turn);
    if (turn && !paused) m_arrivals.Refund(connection.host);
    if (paused && connection.Handshake(m_handshakes, handshake)) ServeRequests(connection);
    connection.Close();
    m_places.Leave(connection);
    m_trimWanted = true;
  }

  void ServeRequests(Connection& connection) {
    for (int served = 1; served <= kMostRequestsOfAConnection; ++served) {
      const Connection::Arrival arrival = connection.AwaitRequest();
      if (arrival == Connection::Arrival::Gone) return;
      const auto turn = m_pace.TurnOf(connection.host, kLongestTurn);
      if (!turn) return;
      if (!connection.PauseUntil(*turn)) {
        m_pace.Refund(connection.host);
        return;
      }
      if (!ServeOne(connection, arrival, m_stopping || served == kMostRequestsOfAConnection)) return;
    }
  }

  /// False when the connection is to end.
  bool ServeOne(Connection& connection, Connection::Arrival arrival, bool last) {
    RequestHead head = arrival == Connection::Arrival::TooLong ? RequestHead{431, "the head is too long"}
                                                               : JudgeHead(connection.Head());
    if (head.status == 0 && head.length > GameServer::LargestBodyOf(head.path)) {
      head = {413, "the body is too large for its path"};
    }
    if (head.status != 0) {
      Refuse(connection, head.status, head.reason);
      return false;
    }

    // Taken as the body's bytes arrive and once it is parsed; a head alone takes nothing.
    Budget::Share share(m_bodies, connection.host);
    t_share = &share;
    bool clientCloses = false;
    t_bodyWasRead = false;
    if (!process_request(connection, last, clientCloses, nullptr)) return false;
    // A small reply is bounded by the number of connections, a large one by a budget until it has been taken.
    std::optional<Budget::Share> reply;
    if (connection.Unsent() > GameServer::kSmallBody &&
        !reply.emplace(m_replies, connection.host, connection.Unsent()).Granted()) {
      connection.DropUnsent();
      Refuse(connection, 503, "the server is busy");
      return false;
    }
    if (!connection.Flush()) return false;
    if (head.length > GameServer::kSmallBody) m_trimWanted = true;
    // What is left of an unread body would be taken for the next request.
    if (!t_bodyWasRead) {
      connection.Linger();
      return false;
    }
    return !last && !clientCloses;
  }

  /// Answers, and closes the connection, before httplib reads the request.
  void Refuse(Connection& connection, int status, const std::string& reason) const {
    const Response answer = m_game.Reject(status, reason);
    const std::string reply = fmt::format(
        "HTTP/1.1 {} {}\r\nContent-Type: application/octet-stream\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
        status, StatusText(status), answer.body.size(), answer.body);
    connection.write(reply.data(), reply.size());
    if (connection.Flush()) connection.Linger();
  }

  /// Turns away, unread, what the game would never send.
  HandlerResponse Screen(const httplib::Request& request, httplib::Response& response) const {
    if (request.method != "POST") {
      Answer(response, m_game.Reject(405, "every request is a POST"));
    } else if (request.is_multipart_form_data() || request.has_header("Content-Encoding") ||
               request.has_header("Range")) {
      Answer(response, m_game.Reject(415, "the body must be a plain envelope"));
    } else if (!request.has_header("Content-Length")) {
      Answer(response, m_game.Reject(411, "the body's length must be given"));
    } else {
      return HandlerResponse::Unhandled;
    }
    return HandlerResponse::Handled;
  }

  /// The head has been judged. A large body takes its share of the budget as it arrives, and is held until the reply
  /// is made; what a request holds once parsed takes its share beyond what a small body would.
  Response Serve(const httplib::Request& request, const httplib::ContentReader& reader) {
    const auto length = request.get_header_value<std::size_t>("Content-Length");
    const bool large = length > GameServer::kSmallBody;
    t_connection->ReadBody();
    std::string body;
    bool granted = true;
    t_bodyWasRead = reader([&](const char* bytes, std::size_t size) {
      // A large body's room is set aside at its first bytes, and memory costs nothing until it is written: what the
      // body takes is what has arrived, and that is what its share pays for.
      if (large) {
        granted = t_share->Grow(size);
        if (granted && body.empty()) body.reserve(length);
      }
      if (granted) body.append(bytes, size);
      return granted;
    });
    if (!granted) return m_game.Reject(503, "the server is busy");
    if (!t_bodyWasRead) return m_game.Reject(400, "the body was cut short");
    if (!t_connection->SetWorking(true)) return m_game.Reject(503, "the server is busy");
    // A small request holds what its body would have, and no more, without a share.
    std::size_t free = large ? 0 : GameServer::kSmallBody - length;
    Response answer = m_game.Handle(request.path, body, t_connection->host, [&](std::size_t bytes) {
      const std::size_t covered = std::min(free, bytes);
      free -= covered;
      return t_share->Grow(bytes - covered);
    });
    t_connection->SetWorking(false);
    m_pace.Weigh(t_connection->host, answer.work, body.size() + answer.body.size());
    return answer;
  }

  /// httplib gives a handler no way to reach its connection, but runs it on that connection's thread.
  static inline thread_local Connection* t_connection = nullptr;
  static inline thread_local bool t_bodyWasRead = false;
  static inline thread_local Budget::Share* t_share = nullptr;

  /// Hands the connection to a thread of the crew, which nobody waits for but the end of the server: a thread that is
  /// waiting for one, or else a new one. Throws when there is none and none can be made.
  void Launch(Conversations::iterator conversation) {
    std::unique_lock lock(m_threadsLock);
    m_unserved.push_back(conversation);
    if (m_idleThreads >= m_unserved.size()) {
      m_unservedArrived.notify_one();
      return;
    }
    ++m_threads;
    lock.unlock();
    try {
      std::thread([this] { ServeConnections(); }).detach();
    } catch (...) {
      lock.lock();
      --m_threads;
      // Another thread of the crew may have taken it meanwhile.
      const auto unserved = std::ranges::find(m_unserved, conversation);
      if (unserved == m_unserved.end()) return;
      m_unserved.erase(unserved);
      throw;
    }
  }

  /// A thread of the crew: it serves one connection after another, and ends once it has found none to serve for a
  /// while. Making a thread and ending it take locks of the whole process, for its stack and its memory, which a crowd
  /// of hosts that open and close connections would have every thread wait for, the acceptor's too.
  void ServeConnections() {
    std::unique_lock lock(m_threadsLock);
    while (true) {
      ++m_idleThreads;
      m_unservedArrived.wait_for(lock, kLongestIdleThread, [this] { return !m_unserved.empty() || m_stopping; });
      --m_idleThreads;
      if (m_unserved.empty()) break;
      const Conversations::iterator conversation = m_unserved.front();
      m_unserved.pop_front();
      // Only the acceptor changes the list: the thread touches its conversation no more once it is done with it.
      const std::shared_ptr<Connection> connection = conversation->connection;
      const Turnstile::Order handshake = conversation->handshake;
      lock.unlock();
      Converse(*connection, handshake);
      lock.lock();
      m_done.push_back(conversation);
    }
    // The last that the thread does of the server's; the server may be gone once the lock is let go.
    --m_threads;
    m_threadsEnded.notify_all();
  }

  struct Conversation {
    std::shared_ptr<Connection> connection;
    /// The places of its host, while it holds one.
    Places::Count places;
    /// Ended to make room, and about to be done.
    bool ending = false;
    Turnstile::Order handshake = Turnstile::InTurn;
  };

  GameServer& m_game;
  TlsContext m_tls;
  int m_stopEvent = eventfd(0, EFD_CLOEXEC);
  std::atomic<bool> m_stopping = false;
  std::atomic<bool> m_trimWanted = false;
  std::thread m_acceptor;
  std::jthread m_trimmer;
  /// The crew's threads that have yet to end, those of them that wait for a connection to serve, and the connections
  /// that wait for a thread.
  std::mutex m_threadsLock;
  std::condition_variable m_threadsEnded;
  std::condition_variable m_unservedArrived;
  std::size_t m_threads = 0;
  std::size_t m_idleThreads = 0;
  std::deque<Conversations::iterator> m_unserved;
  /// Those whose threads are done with them, for the acceptor to forget.
  std::vector<Conversations::iterator> m_done;
  /// Changed only by the acceptor, as is the index of them by host.
  Conversations m_connections;
  std::unordered_map<std::string, std::vector<Conversation*>> m_byHost;
  /// The hosts whose connections have been ended to make room, with how many of their next new ones are yet to make
  /// their handshakes after others'; kept by the acceptor alone.
  std::unordered_map<std::string, int> m_reopening;
  /// The connections that wait for their pause to end, to be taken in or closed, in that order, and how many each host
  /// has of them; kept by the acceptor alone.
  struct Held {
    int socket;
    SteadyClock::time_point until;
    std::string host;
    bool takeIn;
  };
  const std::size_t m_mostHeld = MostHeld();
  std::deque<Held> m_held;
  std::unordered_map<std::string, std::size_t> m_heldOf;
  Places m_places;
  Budget m_bodies{kBodyBudget, kBodyBudgetOfAHost};
  Budget m_replies{kReplyBudget, kReplyBudgetOfAHost};
  Pace m_pace;
  Pace m_arrivals;
  /// A handshake costs the server many times what a request does, and a crowd of hosts can ask for many at once: they
  /// take at most a quarter of the processors, in turn, so that the requests of the connections already made find the
  /// others. With half, a crowd of 1,100 hosts got so many more through that the machine was saturated all the same.
  Turnstile m_handshakes{std::max(2, Processors() / 4)};
  /// Lines a minute.
  LogLimit m_turnedAway{10};
};

HttpServer::HttpServer(GameServer& game, const std::string& host, int port, const std::optional<TlsFiles>& tls,
                       int requestsOfAHostPerSecond)
    : m_listener(std::make_unique<Listener>(game, LoadTls(tls), requestsOfAHostPerSecond)) {
  std::signal(SIGPIPE, SIG_IGN);  // OpenSSL writes to sockets without MSG_NOSIGNAL.
  // Large bodies and replies come from the threads' arenas rather than from blocks of their own. The system maps such a
  // block while the arena's lock is held, and takes it back with a pause of every processor that runs the server: on a
  // loaded machine, a few hosts' large requests then had every thread wait for the others' blocks, the acceptor too,
  // and a new connection waited seconds for its thread. What an arena has free beyond a MB at its top goes back at
  // once, and the rest once a second (Trim). Each thread would otherwise come to have an arena of its own, up to eight
  // for each core, and each arena keeps some MB of what requests parsed on it: a thousand connections would keep
  // hundreds of MB. Too few, and every thread waits for the lock of the arena that it shares with a crowd of busy ones.
  mallopt(M_MMAP_THRESHOLD, 4 * 1024 * 1024);
  mallopt(M_TRIM_THRESHOLD, 1024 * 1024);
  mallopt(M_ARENA_MAX, 32);
  game.ShareBetweenThreads();
  const auto bound = m_listener->Start(host, port);
  if (!bound) throw std::runtime_error(fmt::format("Cannot listen on port {} of {}: is it in use?", port, host));
  const bool isIpv6 = host.find(':') != host.npos;
  m_url = fmt::format("{}://{}:{}", tls ? "https" : "http", isIpv6 ? "[" + host + "]" : host, *bound);
}

HttpServer::~HttpServer() = default;

}  // namespace torqlet::server
