#include "server/standalone/HttpServer.h"

#include <fmt/format.h>
#include <poll.h>
#include <sys/eventfd.h>

#include <csignal>
#include <future>
#include <list>
#include <thread>

#include "engine/core/Log.h"
#include "server/GameServer.h"
#include "server/standalone/Connection.h"

namespace torqlet::server {
namespace {

using namespace std::chrono_literals;
using TlsContext = std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)>;

/// Below the 1024 open files that a process is usually allowed.
constexpr std::size_t kMostConnections = 1000;
constexpr auto kPauseWhenFull = 20ms;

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
                      const httplib::ContentReader& reader) { Answer(response, Serve(request.path, reader)); });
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
      m_connections.remove_if([](const auto& done) { return done.wait_for(0s) == std::future_status::ready; });
      if (m_connections.size() >= kMostConnections || !AcceptOne()) std::this_thread::sleep_for(kPauseWhenFull);
    }
  }

  bool AcceptOne() {
    const int socket = accept4(svr_sock_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (socket < 0) return false;
    try {
      m_connections.push_back(std::async(std::launch::async, [this, socket] { Converse(socket); }));
    } catch (const std::system_error& error) {
      Log::Warning("A connection was turned away: {}", error.what());
      close(socket);
    }
    return true;
  }

  void Converse(int socket) {
    Connection connection(socket, m_tls.get(), m_stopEvent);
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
    } else if (request.get_header_value<std::uint64_t>("Content-Length") > GameServer::kLargestBody) {
      Answer(response, m_game.Reject(413, "the body is too large"));
    } else if (!request.has_header("Content-Length")) {
      Answer(response, m_game.Reject(411, "the body's length must be given"));
    } else {
      return HandlerResponse::Unhandled;
    }
    return HandlerResponse::Handled;
  }

  Response Serve(const std::string& path, const httplib::ContentReader& reader) {
    std::string body;
    t_bodyWasRead = reader([&](const char* bytes, std::size_t size) {
      body.append(bytes, size);
      return true;
    });
    return t_bodyWasRead ? m_game.Handle(path, body) : m_game.Reject(400, "the body was cut short");
  }

  /// httplib gives a handler no way to reach its connection, but runs it on that connection's thread.
  static inline thread_local bool t_bodyWasRead = false;

  GameServer& m_game;
  TlsContext m_tls;
  int m_stopEvent = eventfd(0, EFD_CLOEXEC);
  std::atomic<bool> m_stopping = false;
  std::thread m_acceptor;
  std::list<std::future<void>> m_connections;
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
