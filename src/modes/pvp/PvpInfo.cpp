/*
 * Writes decks as JSON text and reads the older form back. Both writers of the full form and the
 * writer of the older one build on CarRecords; they differ in whether racers, upgrades and a team
 * buff go along. An NPC's deck is first built as real cars, so it passes through the same code as
 * a player's.
 */
#include "modes/pvp/PvpInfo.h"

#include "data/Numbers.h"
#include "data/records/BuffList.h"
#include "data/records/Car.h"
#include "data/records/Character.h"
#include "data/records/TeamBuff.h"
#include "data/tables/PvpNpcTable.h"
#include "modes/deck/Deck.h"
#include "player/garage/BuffManager.h"

namespace torqlet {
namespace {

JSONObject CarRecords(const CarDeck& deck, bool withRacers) {
  JSONObject records;
  for (const auto& [leg, car] : deck) {
    // The key is the leg's number as text, and a leg without a car is left out: cars on legs 0 and
    // 2 give the keys "0" and "2".
    if (car) records.Set(std::to_string(leg), car->getSaveData(withRacers));
  }
  return records;
}

}  // namespace

std::string TQUtil::CreatePvpInfoB(const CarDeck& deck, const BuffManager* upgrades, const TeamBuff* teamBuff) {
  JSONObject info{{"Cars", CarRecords(deck, true)}};
  // A null pointer leaves the key out altogether instead of writing an empty value.
  if (upgrades) info.Set("Buff", upgrades->GetJsonSaveData());
  if (teamBuff) info.Set("TeamBuff", teamBuff->getSaveData(true));
  return info.ToString();
}

std::string TQUtil::CreatePvpNpcPvpInfo(const PvpNpcData* npc) {
  if (!npc) return "{}";

  CarDeck deck;
  for (int leg = 0; leg < std::ssize(npc->CarIds); ++leg) {
    const auto row = CarTable::GetData(npc->CarIds[leg]);
    // An unknown car id leaves its leg empty, and the later cars keep their own leg numbers.
    if (!row) continue;
    const auto racer =
        std::make_shared<Character>(CharacterTable::GetData(row->CharacterID), npc->CharacterUpgradeLevel);
    deck[leg] = std::make_shared<Car>(row, ElementOrZero(npc->StatGrades, leg), racer);
  }

  JSONObject info{{"Cars", CarRecords(deck, true)}, {"Buff", BuffList(npc->PartsUpgradeLevel).GetJsonSaveData()}};
  // Asked for as not the player's, so the player's own team level stays out of it; the NPC's level
  // is set next, before the buff is saved.
  if (const auto teamBuff = CreateTeamBuf(deck, false)) {
    teamBuff->EnchantLevel = npc->TeamUpgradeLevel;
    info.Set("TeamBuff", teamBuff->getSaveData(true));
  }
  return info.ToString();
}

// The upgrades are ignored, as this form has no place for them.
std::string TQUtil::CreatePvpInfo(const CarDeck& deck, const BuffManager* /*upgrades*/) {
  return CarRecords(deck, false).ToString();
}

CarDeck TQUtil::DeserializePvpInfo(std::string_view s, bool isEnemy) {
  const JSONObject cars(s);
  if (!cars.HasData()) return {};
  // The older text is just the car records, so wrapping it under "Cars" lets the reader of the
  // full form handle it. Text without data gives an empty deck.
  return DeserializePvpInfoB(JSONObject{{"Cars", cars}}.ToString(), isEnemy).Cars;
}

}  // namespace torqlet
