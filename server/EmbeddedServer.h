#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "server/GameServer.h"

namespace torqlet::server {

/// The server inside the game's own process, for a player who plays alone. It tells the time by the Runtime's Clock and
/// picks opponents with the game's random source, so a seeded game meets the same ones. For the main thread only.
class EmbeddedServer {
 public:
  /// A damaged database is set aside as "NAME.damaged-N" and a new one made. Throws when the file cannot be written.
  EmbeddedServer(const std::filesystem::path& database, const Settings& settings);

  /// `body` and the response's body are exactly what would travel over the network.
  Response Handle(std::string_view path, std::string_view body) { return m_server->Handle(path, body); }

  Administration Admin() { return m_server->Admin(); }

 private:
  std::unique_ptr<GameServer> m_server;
};

}  // namespace torqlet::server
