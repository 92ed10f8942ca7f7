#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/Types.h"
#include "data/tables/TrackTable.h"

namespace torqlet::pacing {

/// The next level of something that the upgrade screen or the track screen sells.
struct UpgradeOffer {
  /// What buying it counts as, and for which row.
  QuestType type;
  int id;
  /// The caption of its row on the upgrade screen.
  std::string name{};
  std::int64_t gold = 0, diamonds = 0, badges = 0;
  /// Whose badges it takes.
  int team = 0;

  bool IsAffordable() const;
  bool IsForTrack() const { return name.empty(); }
};

/// All that is open to the player and below its cap, in the order of the screens.
std::vector<UpgradeOffer> ListUpgradeOffers();

/// A team's track opens with its first racer.
bool IsOpen(const TrackData& track);

}  // namespace torqlet::pacing
