#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/DataFolder.h"
#include "tools/drive/game/GameDriver.h"

namespace torqlet {

/// The real game in this process, newly installed and standing at its first scene. Every run of it must end without
/// problems.
class Scenario : public testing::Test {
 protected:
  Scenario() {
    options.dataDir = m_folder / "data";
    game.emplace(options);
  }

  void TearDown() override { Quit(); }

  /// Quits, lets that much time pass, and starts again on the same data folder with `options` as they are now.
  void Restart(TimeSpan away = {}) {
    options.now = DateTime::Now() + away;
    Quit();
    game.emplace(options);
  }

  /// Ends the game as a kill does, and starts it again as Restart does.
  void KillAndRestart(TimeSpan away = {}) {
    game->Kill();
    Restart(away);
  }

  /// Starts again as Restart does, and goes straight to the main screen.
  void RestartInGarage(TimeSpan away = {}) {
    Restart(away);
    game->SkipToGarage();
    game->Wait(0.1);
  }

  DriveOptions options;

 private:
  void Quit() {
    if (game) {
      EXPECT_THAT(game->Problems(), testing::IsEmpty());
    }
    game.reset();
  }

  DataFolder m_folder;

 protected:
  std::optional<GameDriver> game;
};

}  // namespace torqlet
