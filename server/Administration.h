#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "server/Item.h"
#include "server/Types.h"

namespace torqlet::server {

class Store;

struct Mail {
  std::string text;
  Item item;
  std::chrono::days lifetime = kMailLifetime;
};

/// What the title screen is told.
struct GameStatus {
  /// Older games are asked to update.
  std::string lowestVersion;
  /// The message shown while the game is closed.
  std::optional<std::string> maintenance;
};

/// What the person who runs a server can do to it, also while it is serving. An operation that cannot be carried out
/// changes nothing and throws an exception whose text says why.
class Administration {
 public:
  explicit Administration(Store& store) : m_store(store) {}

  /// `player` is the user label that their settings screen shows, or else their nickname.
  void SendMail(const std::string& player, const Mail& mail);
  /// Returns the number of players.
  int SendMailToAll(const Mail& mail);

  void AddCoupon(const std::string& code, const std::vector<Item>& items,
                 std::optional<std::chrono::days> lifetime = std::nullopt);

  GameStatus Status();
  void SetStatus(const GameStatus& status);

 private:
  Store& m_store;
};

}  // namespace torqlet::server
