#pragma once

#include <optional>

#include "game/race/LineSkills.h"

namespace torqlet {

class Track;

/// What a lap of the main scene pays, with team buff, upgrades, double gold and standby mode.
struct LapPayout {
  int gold = 0;
  /// None unless the lap has won some.
  std::optional<int> badges;
  int badgeTeamID = 0;

  /// Draws whether the lap wins badges, and whose.
  static LapPayout Draw(const Car& car, const Track& track, LapBonus bonus);
};

}  // namespace torqlet
