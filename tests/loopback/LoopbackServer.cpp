/*
 * Runs an HTTP or TLS server inside the test process, so that clients can be tested over real
 * sockets. The constructor binds a port, starts a listening thread and returns when the server
 * runs; each request is then recorded and passed to the handler on a server thread. The destructor
 * first releases requests held on the silent path, then stops the server, and the thread is joined
 * as the parts are destroyed.
 */
#include "tests/loopback/LoopbackServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <future>
#include <mutex>
#include <thread>

namespace torqlet {
namespace {

std::unique_ptr<httplib::Server> MakeTlsServer(const std::filesystem::path& folder) {
  const std::string certificate = folder / "cert.pem";
  const std::string key = folder / "key.pem";
  // The address is named in the certificate because a client checks it against the host of the
  // URL. The key has no passphrase, so the server can load it unattended.
  const std::string command = fmt::format(
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 -subj /CN=test "
      "-addext subjectAltName=IP:127.0.0.1 -out '{}' -keyout '{}' 2>/dev/null",
      certificate, key);
  if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl made no certificate");
  return std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str());
}

}  // namespace

struct LoopbackServer::Parts {
  std::unique_ptr<httplib::Server> server;
  std::string baseUrl;
  std::promise<void> ending;
  // Shared, because several silent requests may wait for the end at once, each on its own thread.
  std::shared_future<void> ended = ending.get_future();
  std::mutex mutex;
  std::vector<HttpRequest> requests;
  // Must stay the last member: it is destroyed first, and its join lets the server thread finish
  // while the members above still exist.
  std::jthread thread;
};

LoopbackServer::LoopbackServer(Handler handler, const std::filesystem::path& tlsFolder)
    : m_parts(std::make_unique<Parts>()) {
  Parts& parts = *m_parts;
  // The handler is copied, since the parameter is gone once the constructor returns. The parts
  // live on the heap and can be held by reference.
  const auto serve = [&parts, handler](const httplib::Request& in, httplib::Response& out) {
    HttpRequest request{.url = in.target, .headers = {in.headers.begin(), in.headers.end()}};
    if (in.method == "POST") request.body = in.body;
    {
      // The lock covers just the recording, so a slow handler neither blocks other requests nor
      // deadlocks if it calls Requests().
      const std::scoped_lock lock(parts.mutex);
      parts.requests.push_back(request);
    }
    // Comes after the recording, so unanswered requests are listed as well.
    if (in.path == kSilentPath) return parts.ended.wait();
    const HttpResponse response = handler(request);
    out.status = response.status;
    out.headers = {response.headers.begin(), response.headers.end()};
    out.set_content(response.body, "application/octet-stream");
  };

  parts.server = tlsFolder.empty() ? std::make_unique<httplib::Server>() : MakeTlsServer(tlsFolder);
  // An open connection would hold up the server's end.
  parts.server->Get(".*", serve).Post(".*", serve).set_tcp_nodelay(true).set_keep_alive_max_count(1);
  // The port must be known before the thread starts, because the base URL is built from it.
  const int port = parts.server->bind_to_any_port("127.0.0.1");
  if (port <= 0) throw std::runtime_error("No port is free");
  parts.baseUrl = fmt::format("{}://127.0.0.1:{}", tlsFolder.empty() ? "http" : "https", port);
  // Binding is already done, so the thread only accepts connections. The wait below matters for a
  // short-lived object: stopping a server that is not yet running has no effect, and the join
  // would then never end.
  parts.thread = std::jthread([&parts] { parts.server->listen_after_bind(); });
  while (!parts.server->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  // Must precede the stop: the server's end waits for its handlers, and silent ones wait for this
  // value.
  m_parts->ending.set_value();
  m_parts->server->stop();
}

std::string LoopbackServer::Url(std::string_view path) const {
  return m_parts->baseUrl + std::string(path);
}

std::vector<HttpRequest> LoopbackServer::Requests() const {
  // Returns a copy made under the lock, as server threads may be adding requests.
  const std::scoped_lock lock(m_parts->mutex);
  return m_parts->requests;
}

}  // namespace torqlet
