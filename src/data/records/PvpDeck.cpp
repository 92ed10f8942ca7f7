/*
 * Parses the text of a relay deck into cars and a team buff. DeserializePvpInfoB passes the parsed
 * object to ReadDeck, which throws std::invalid_argument at the first bad member. The catch then
 * returns an empty PvpDeck, so the caller does not see a half-read one.
 */
#include "data/records/PvpDeck.h"

#include <stdexcept>
#include <utility>

#include "data/SavedSlice.h"
#include "data/records/BuffList.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace torqlet {
namespace {

std::shared_ptr<BuffList> ReadUpgrades(std::string_view text) {
  auto upgrades = std::make_shared<BuffList>();
  for (const JSONObject& record : JSONObject::Deserialize(text).Objects()) upgrades->AddSaved(record);
  upgrades->AddMissing();
  return upgrades;
}

PvpDeck ReadDeck(const JSONObject& info, bool isEnemy) {
  PvpDeck deck;
  if (info.Has("TeamBuff")) deck.TeamBuff = std::make_shared<TeamBuff>(RequireObject(info, "TeamBuff"));
  if (deck.TeamBuff && !deck.TeamBuff->TeamData) throw std::invalid_argument("unknown team");
  if (!info.Has("Cars")) return deck;

  // The cars of the deck share this one list. Without "Buff" it is null, and the cars fall back to
  // the player's upgrades.
  const auto upgrades = info.Has("Buff") ? ReadUpgrades(info.GetString("Buff")) : nullptr;
  const JSONObject cars = RequireObject(info, "Cars");
  for (const JsonMember& member : cars.Data()) {
    const auto slot = ParseNumber<int>(member.first);
    auto car = std::make_shared<Car>(RequireObject(cars, member.first), isEnemy, upgrades);
    // One bad slot key or unknown row discards the whole deck, not just this car.
    if (!slot || !car->Data) throw std::invalid_argument("unknown slot or car");
    if (car->Character && !car->Character->Data) throw std::invalid_argument("unknown racer");
    // The buff is handed only to cars of its own team, which is why it has to be read before them.
    if (deck.TeamBuff && deck.TeamBuff->ID == car->Data->TeamID) car->SetExtraTeamBuff(deck.TeamBuff);
    deck.Cars[*slot] = std::move(car);
  }
  return deck;
}

}  // namespace

PvpDeck TQUtil::DeserializePvpInfoB(std::string_view s, bool isEnemy) {
  try {
    return ReadDeck(JSONObject(s), isEnemy);
  } catch (const std::invalid_argument& error) {
    Log::Warning("A PvP deck cannot be read: {}", error.what());
    return {};
  }
}

}  // namespace torqlet
