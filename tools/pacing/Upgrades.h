#pragma once

#include <cstdint>

#include "tools/pacing/Hands.h"

// The bot's spending on racers, teams, parts and tracks. It buys what the quest asks for, and what is cheap beside a
// new car or beside its wallet.

namespace torqlet::pacing {

/// Both say whether anything was bought.
bool BuyUpgrades(Hands& hands);
bool BuyQuestUpgrade(Hands& hands);
/// The gold to keep back for the next upgrade.
std::int64_t GoldToSave();

/// Moves to the track that the quest needs, or else to the one that pays most. False when the player is there.
bool ChooseTrack(Hands& hands);

}  // namespace torqlet::pacing
