#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace torqlet::server {

class GameServer;

/// PEM files.
struct TlsFiles {
  std::filesystem::path certificate;
  std::filesystem::path key;
};

/// Puts a GameServer on the network. Every connection has a thread of its own, so a slow one holds up no other. One
/// host may keep only a few connections open and send requests only so fast, a full server ends an idle connection of
/// the host that has the most, and the large bodies being received share a budget of which a host gets a part, so that
/// no client can crowd out the others or fill the memory.
class HttpServer {
 public:
  /// Listens on `host` and `port`, or on a free port for 0. Throws std::runtime_error when that or a file is unusable.
  /// One host's requests are spaced out to `requestsOfAHostPerSecond`, unless that is 0.
  HttpServer(GameServer& game, const std::string& host, int port, const std::optional<TlsFiles>& tls,
             int requestsOfAHostPerSecond = 0);
  /// Finishes the requests under way and closes every connection.
  ~HttpServer();

  /// What a game's `server_url` should be.
  const std::string& Url() const { return m_url; }

 private:
  class Listener;

  std::unique_ptr<Listener> m_listener;
  std::string m_url;
};

}  // namespace torqlet::server
