#include "server/standalone/HttpServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/eventfd.h>

#include <csignal>
#include <future>
#include <list>
#include <thread>
#include <unordered_map>

#include "engine/core/Log.h"
#include "server/GameServer.h"
#include "server/standalone/Connection.h"

namespace torqlet::server {
namespace {

using namespace std::chrono_literals;
using TlsContext = std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)>;

/// Below the 1024 open files that a process is usually allowed.
constexpr std::size_t kMostConnections = 1000;
/// Enough for the players behind one home router; a host that opens more cannot crowd out the others.
constexpr int kMostConnectionsOfAHost = 32;
constexpr auto kPauseWhenFull = 20ms;
/// Of an IPv6 address, the bytes that name its host.
constexpr std::size_t kHostPrefixBytes = 7;
/// A body up to this size needs no share of the budget: the number of connections bounds what such bodies take.
constexpr std::size_t kSmallBody = 64 * 1024;
/// What the larger bodies that are being received and served may take together.
constexpr std::size_t kBodyBudget = 128 * 1024 * 1024;

TlsContext LoadTls(const std::optional<TlsFiles>& files) {
  TlsContext context(files ? SSL_CTX_new(TLS_server_method()) : nullptr, SSL_CTX_free);
  if (!files) return context;
  SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION);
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

/// The machine at the other end, by which its connections and new players are counted. A host on IPv6 is the /56 that a
/// home is given at the least, so that the many /64 networks of one home are one host.
std::string HostOf(const sockaddr_storage& peer) {
  std::array<char, INET6_ADDRSTRLEN> text{};
  if (peer.ss_family == AF_INET) {
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(peer).sin_addr, text.data(), text.size());
    return text.data();
  }
  in6_addr address = reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr;
  if (IN6_IS_ADDR_V4MAPPED(&address)) {
    inet_ntop(AF_INET, &address.s6_addr[12], text.data(), text.size());
    return text.data();
  }
  std::fill(std::begin(address.s6_addr) + kHostPrefixBytes, std::end(address.s6_addr), 0);
  inet_ntop(AF_INET6, &address, text.data(), text.size());
  return fmt::format("{}/{}", text.data(), kHostPrefixBytes * 8);
}

/// Bytes that all connections share, taken for as long as a share lives.
class Budget {
 public:
  explicit Budget(std::size_t bytes) : m_left(bytes) {}

  class Share {
   public:
    /// Refused when too little is left.
    Share(Budget& budget, std::size_t bytes) : m_budget(budget), m_granted(budget.Take(bytes)), m_bytes(bytes) {}
    ~Share() {
      if (m_granted) m_budget.m_left += m_bytes;
    }
    Share(const Share&) = delete;
    Share& operator=(const Share&) = delete;

    bool Granted() const { return m_granted; }

   private:
    Budget& m_budget;
    bool m_granted;
    std::size_t m_bytes;
  };

 private:
  bool Take(std::size_t bytes) {
    std::size_t left = m_left;
    while (left >= bytes && !m_left.compare_exchange_weak(left, left - bytes)) continue;
    return left >= bytes;
  }

  std::atomic<std::size_t> m_left;
};

}  // namespace

/// httplib binds the port and speaks HTTP; accepting and serving connections is done here.
class HttpServer::Listener : private httplib::Server {
 public:
  Listener(GameServer& game, TlsContext tls) : m_game(game), m_tls(std::move(tls)) {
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
    m_stopping = true;
    eventfd_write(m_stopEvent, 1);
    if (m_acceptor.joinable()) m_acceptor.join();
    if (svr_sock_ != INVALID_SOCKET) close(svr_sock_);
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
    return port;
  }

 private:
  void Accept() {
    std::array<pollfd, 2> watched{{{svr_sock_, POLLIN}, {m_stopEvent, POLLIN}}};
    while (poll(watched.data(), watched.size(), -1), !m_stopping) {
      m_connections.remove_if([this](const Conversation& conversation) {
        if (conversation.done.wait_for(0s) != std::future_status::ready) return false;
        if (--m_connectionsOf[conversation.host] == 0) m_connectionsOf.erase(conversation.host);
        return true;
      });
      if (m_connections.size() >= kMostConnections || !AcceptOne()) std::this_thread::sleep_for(kPauseWhenFull);
    }
  }

  bool AcceptOne() {
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    const int socket = accept4(svr_sock_, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (socket < 0) return false;
    const std::string host = HostOf(peer);
    int& open = m_connectionsOf[host];
    if (open >= kMostConnectionsOfAHost) {
      close(socket);
      return true;
    }
    try {
      m_connections.push_back({std::async(std::launch::async, [this, socket, host] { Converse(socket, host); }), host});
      ++open;
    } catch (const std::system_error& error) {
      Log::Warning("A connection was turned away: {}", error.what());
      if (open == 0) m_connectionsOf.erase(host);
      close(socket);
    }
    return true;
  }

  void Converse(int socket, std::string host) {
    Connection connection(socket, m_tls.get(), m_stopEvent, std::move(host));
    t_connection = &connection;
    while (connection.AwaitRequest()) {
      const bool last = m_stopping;
      bool clientCloses = false;
      t_bodyWasRead = false;
      if (!process_request(connection, last, clientCloses, nullptr) || !connection.Flush()) return;
      // What is left of an unread body would be taken for the next request.
      if (!t_bodyWasRead) return connection.Linger();
      if (last || clientCloses) return;
    }
  }

  /// Turns away, unread, what the game would never send.
  HandlerResponse Screen(const httplib::Request& request, httplib::Response& response) const {
    if (request.method != "POST") {
      Answer(response, m_game.Reject(405, "every request is a POST"));
    } else if (request.is_multipart_form_data() || request.has_header("Content-Encoding") ||
               request.has_header("Range")) {
      Answer(response, m_game.Reject(415, "the body must be a plain envelope"));
    } else if (request.has_header("Transfer-Encoding") && request.has_header("Content-Length")) {
      // Whoever else reads the request might take the other of the two for its end.
      Answer(response, m_game.Reject(400, "the body has both a length and chunks"));
    } else if (request.get_header_value<std::uint64_t>("Content-Length") > GameServer::kLargestBody) {
      Answer(response, m_game.Reject(413, "the body is too large"));
    } else if (!request.has_header("Content-Length")) {
      Answer(response, m_game.Reject(411, "the body's length must be given"));
    } else {
      return HandlerResponse::Unhandled;
    }
    return HandlerResponse::Handled;
  }

  /// Screen has seen the length; the body is held, in memory that it has a share of, until the reply is made.
  Response Serve(const httplib::Request& request, const httplib::ContentReader& reader) {
    const auto length = request.get_header_value<std::size_t>("Content-Length");
    const Budget::Share share(m_bodies, length > kSmallBody ? length : 0);
    if (!share.Granted()) return m_game.Reject(503, "the server is busy");
    t_connection->ReadBody();
    std::string body;
    body.reserve(length);
    t_bodyWasRead = reader([&](const char* bytes, std::size_t size) {
      body.append(bytes, size);
      return true;
    });
    return t_bodyWasRead ? m_game.Handle(request.path, body, t_connection->host)
                         : m_game.Reject(400, "the body was cut short");
  }

  /// httplib gives a handler no way to reach its connection, but runs it on that connection's thread.
  static inline thread_local Connection* t_connection = nullptr;
  static inline thread_local bool t_bodyWasRead = false;

  struct Conversation {
    std::future<void> done;
    std::string host;
  };

  GameServer& m_game;
  TlsContext m_tls;
  int m_stopEvent = eventfd(0, EFD_CLOEXEC);
  std::atomic<bool> m_stopping = false;
  std::thread m_acceptor;
  std::list<Conversation> m_connections;
  std::unordered_map<std::string, int> m_connectionsOf;
  Budget m_bodies{kBodyBudget};
};

HttpServer::HttpServer(GameServer& game, const std::string& host, int port, const std::optional<TlsFiles>& tls)
    : m_listener(std::make_unique<Listener>(game, LoadTls(tls))) {
  std::signal(SIGPIPE, SIG_IGN);  // OpenSSL writes to sockets without MSG_NOSIGNAL.
  game.ShareBetweenThreads();
  const auto bound = m_listener->Start(host, port);
  if (!bound) throw std::runtime_error(fmt::format("Cannot listen on port {} of {}: is it in use?", port, host));
  const bool isIpv6 = host.find(':') != host.npos;
  m_url = fmt::format("{}://{}:{}", tls ? "https" : "http", isIpv6 ? "[" + host + "]" : host, *bound);
}

HttpServer::~HttpServer() = default;

}  // namespace torqlet::server
