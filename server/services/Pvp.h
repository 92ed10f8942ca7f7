#pragma once

#include "server/services/Call.h"

/// Decks, opponents, trophies and the weekly ranking. Races are run by the game, which reports how they ended.
/// Computer opponents are found and ranked like players, but their trophies never change.
namespace torqlet::server::Pvp {

inline constexpr int kStartingTrophies = 1000;
inline constexpr int kTrophiesForWin = 100;
inline constexpr int kTrophiesForLoss = 50;

/// The first Sunday 15:00 UTC after `moment`.
Timestamp EndOfWeek(Timestamp moment);

/// When the recorded week is over, tells each player who raced their rank and starts them again. Returns the end of
/// the week that is running now.
Timestamp CloseWeekIfOver(Transaction& transaction);

/// Adds the computer opponents listed under "npcs", replacing those of the same "uid".
void AddNpcs(Transaction& transaction, const Fields& fields);

Json SetPvpInfo(Call& call);
Json GetInfo(Call& call);
Json FindEnemy(Call& call);
Json Start(Call& call);
Json Result(Call& call);
Json Ranking(Call& call);
Json CreateNpc(Call& call);
Json DeleteNpc(Call& call);

}  // namespace torqlet::server::Pvp
