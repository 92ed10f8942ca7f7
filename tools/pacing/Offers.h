#pragma once

#include "tools/pacing/Hands.h"

// What the game hands out for a tap or a video, and the shop's goods for the game's own currencies. Each function takes
// one thing if it is on offer, and says whether it did.

namespace torqlet::pacing {

bool ClaimQuest(Hands& hands);
bool ClaimAchievements(Hands& hands);
bool ClaimCollection(Hands& hands);

bool WatchSponsor(Hands& hands);
bool WatchDrone(Hands& hands);
bool WatchSpeedUp(Hands& hands);
/// Only with gold for a minute of buying.
bool WatchQuickMerge(Hands& hands);

/// The shop's videos, and its boxes for gold.
bool VisitShop(Hands& hands);
bool DrawSpecialCar(Hands& hands);
/// With diamonds beyond those kept for slots and upgrades.
bool BuySuperRareBox(Hands& hands);

}  // namespace torqlet::pacing
