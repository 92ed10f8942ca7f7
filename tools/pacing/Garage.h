#pragma once

#include <cstdint>

#include "tools/pacing/Hands.h"
#include "tools/pacing/Holdings.h"

// The bot's work in the garage. Each function does one thing if there is a reason to, and says whether it did.

namespace torqlet::pacing {

bool OpenBox(Hands& hands);
/// Normal cars merge whenever they can. Rare ones race side by side first, and one of each kind is kept for the floors.
bool MergePair(Hands& hands);
/// Fills the normal page, leaving `savings` in the wallet.
bool BuyCars(Hands& hands, std::int64_t savings);
bool FillTrack(Hands& hands);
/// Calls back the car that earns least when a better one waits.
bool CallBackWorstCar(Hands& hands);
/// Where a page is full and nothing on it merges: buys a slot, or else sells the least car.
bool MakeRoom(Hands& hands);
/// The quests that a player would not meet by just playing on: selling, a slot, another start, a team buff.
bool DoGarageQuest(Hands& hands);

}  // namespace torqlet::pacing
