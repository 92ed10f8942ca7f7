#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/Types.h"
#include "data/tables/TrackTable.h"

namespace torqlet::pacing {

/// The next level of something that the upgrade screen or the track screen sells.
struct UpgradeOffer {
  /// What buying it counts as, and for which row of its table: a racer, a team, an upgrade or a track.
  QuestType type;
  int id;
  std::int64_t gold = 0, diamonds = 0, badges = 0;
  /// Whose badges it takes.
  int team = 0;

  bool IsAffordable() const;
  bool IsForTrack() const {
    return type == QuestType::TrackUpgradeGold || type == QuestType::TrackUpgradeTeamBadge ||
           type == QuestType::TrackUpgradeSlot;
  }
};

/// All that is open to the player and below its cap, in the order of the screens.
std::vector<UpgradeOffer> ListUpgradeOffers();

/// A team's track opens with its first racer.
bool IsOpen(const TrackData& track);

}  // namespace torqlet::pacing
