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
