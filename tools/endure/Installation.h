#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/DataFolder.h"
#include "tools/drive/game/GameDriver.h"
#include "tools/drive/game/ServerFaults.h"

namespace torqlet {

/// The game in a temporary data folder, over any number of starts, with a server that can be made to fail.
class Installation {
 public:
  /// Starts the game for the first time.
  explicit Installation(DriveOptions options);

  GameDriver& Game() { return *m_game; }
  /// Works again after each start.
  ServerFaults& Server() { return *m_server; }

  /// Quits, or is killed between two steps with no quit hook, lets that much time pass (or go back), and starts again.
  void Restart(TimeSpan away = {}, bool isKilled = false);

  /// Each runs at every start after it has been added, before the game's first step, with the server in place.
  std::vector<std::function<void()>> started;
  /// Each runs after every step of the game once it has been added, from the second step of a start on.
  std::vector<std::function<void()>> stepped;

 private:
  void Start();

  DataFolder m_folder;
  DriveOptions m_options;
  std::optional<GameDriver> m_game;
  std::optional<ServerFaults> m_server;
};

}  // namespace torqlet
