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
/// host may keep only a few connections open, and the large bodies being received share a budget, so that no client can
/// crowd out the others or fill the memory.
class HttpServer {
 public:
  /// Listens on `host` and `port`, or on a free port for 0. Throws std::runtime_error when that or a file is unusable.
  HttpServer(GameServer& game, const std::string& host, int port, const std::optional<TlsFiles>& tls);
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
