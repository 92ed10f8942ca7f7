#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "framework/formats/Aes.h"
#include "server/Administration.h"
#include "server/LogLimit.h"
#include "server/Types.h"
#include "server/services/NewPlayerQuota.h"

namespace torqlet {
struct Settings;
}

namespace torqlet::server {

/// The game server without any network: it turns the body of a request into the body of its reply. Each request is one
/// transaction, committed before the reply is returned; one that is refused changes nothing. docs/server.md lists the
/// paths.
class GameServer {
 public:
  static constexpr std::size_t kLargestBody = 1024 * 1024;
  /// What a path takes that has no large text to carry.
  static constexpr std::size_t kSmallBody = 64 * 1024;

  struct Options {
    TimeSource clock;
    Dice dice;
    /// Lets any player add and delete computer opponents.
    bool allowNpcUpload = false;
  };

  /// Throws when the file cannot be used as the server's database.
  GameServer(const std::filesystem::path& database, const Settings& settings, Options options);
  ~GameServer();

  /// Gives a database that never had any the computer opponents that come with the game. Needs a Runtime.
  void LoadBuiltInNpcs();

  /// From now on any thread may call Handle. The clock must bear that; the dice are thrown by one thread only.
  void ShareBetweenThreads();

  /// Asked, before a request's envelope is opened and once it is parsed, for the bytes that it will hold beside its
  /// body until it is answered: false turns it away as busy.
  using HoldMemory = std::function<bool(std::size_t bytes)>;

  /// Does not throw, whatever the body holds. `host` names the machine that sent it, and is empty for the game's own
  /// process, which makes as many players as it likes.
  Response Handle(std::string_view path, std::string_view body, std::string_view host = {},
                  const HoldMemory& hold = {});

  /// The largest body that the path takes: kLargestBody for the few that carry a game, a deck or opponents.
  static std::size_t LargestBodyOf(std::string_view path);

  /// The reply to a request that is turned away before it reaches a path's handler.
  Response Reject(int status, const std::string& reason) const;

  Administration Admin() { return Administration(*m_store); }

 private:
  struct Route;

  static const Route* FindRoute(std::string_view path);
  std::string Serve(const Route& route, const nlohmann::json& members, std::string_view host,
                    std::chrono::nanoseconds& work);
  void CloseWeekIfOver(std::chrono::nanoseconds& work);
  Response Seal(int status, const std::string& reply) const;
  /// Logs a request that failed, as far as the limit of such lines allows.
  Response Failed(std::string_view path, const std::exception& error);

  Options m_options;
  Aes m_cipher;
  std::unique_ptr<Store> m_store;
  /// Only the transactions of the store touch it.
  NewPlayerQuota m_newPlayers;
  std::int64_t m_largestDatabase;
  std::atomic<Timestamp> m_weekEndsAt = 0;
  /// Lines a minute.
  LogLimit m_failures{10};
};

}  // namespace torqlet::server
