#pragma once

#include <string>
#include <string_view>

#include "data/records/PvpDeck.h"

namespace torqlet {

// The text in which a deck is left on the server. Its reader, DeserializePvpInfoB, lies beside PvpDeck.

class BuffManager;
struct PvpNpcData;

namespace TQUtil {

/// The cars with their racers and, where given, the upgrades and the team buff.
std::string CreatePvpInfoB(const CarDeck& deck, const BuffManager* upgrades, const TeamBuff* teamBuff);

/// The deck of a computer opponent. tools/make-pvp-npcs.py writes the same decks for a new server.
std::string CreatePvpNpcPvpInfo(const PvpNpcData* npc);

/// The older form, which holds only the cars: no racers and no upgrades.
std::string CreatePvpInfo(const CarDeck& deck, const BuffManager* upgrades);
CarDeck DeserializePvpInfo(std::string_view s, bool isEnemy);

}  // namespace TQUtil

}  // namespace torqlet
