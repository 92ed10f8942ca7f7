/*
 * Works out which cars a picker may offer and which team buff a deck earns. CreateTeamBuf finds
 * the buff from the racers in the deck, and ShareTeamBuff then hands such a buff to the cars it
 * applies to. Legs without a car are skipped throughout.
 */
#include "modes/deck/Deck.h"

#include <algorithm>
#include <set>

#include "framework/Config.h"
#include "player/garage/CarManager.h"
#include "player/garage/TeamBuffManager.h"

namespace torqlet {

std::vector<std::shared_ptr<Car>> PickableCars(int teamID) {
  auto cars = CarManager::Instance().GetCars(GarageType::Rare, teamID);
  // Must come before the duplicates are dropped, because the loop below keeps the first car of
  // each kind.
  if (teamID == Config::CONST_NIGHTMARE_TEAM_ID) std::ranges::stable_sort(cars, std::greater{}, &Car::StatGrade);

  std::set<int> kinds;
  std::vector<std::shared_ptr<Car>> listed;
  for (const auto& car : cars) {
    if (kinds.insert(car->Data->id).second) listed.push_back(car);
  }
  std::ranges::stable_sort(listed, {},
                           [](const auto& car) { return std::pair(car->Data->CharacterID, car->Data->Grade); });
  return listed;
}

void ShareTeamBuff(const CarDeck& deck, const std::shared_ptr<TeamBuff>& buff) {
  for (const auto& [leg, car] : deck) {
    // A null buff therefore clears the extra buff of every car in the deck.
    if (car) car->SetExtraTeamBuff(buff && car->Data->TeamID == buff->ID ? buff : nullptr);
  }
}

std::shared_ptr<TeamBuff> TQUtil::CreateTeamBuf(const CarDeck& deck, bool my) {
  // A set, so a racer with two cars counts once: racers 4, 4 and 9 give a team that lists 4 and 9
  // a count of 2, not 3.
  std::set<int> racers;
  for (const auto& [leg, car] : deck) {
    if (car) racers.insert(car->Data->CharacterID);
  }
  for (const auto& team : TeamTable::Datas()) {
    const auto count = std::ranges::count_if(team->TeamCharacterIDs, [&](int id) { return racers.contains(id); });
    if (count < Config::TEAMBUFF_ACTIVE_CAR_COUNT) continue;

    // Null for an opponent's deck, and the buff then starts at level 0.
    const auto own = my ? TeamBuffManager::Instance().GetTeamBuff(team->id) : nullptr;
    auto buff = std::make_shared<TeamBuff>(team, own ? own->EnchantLevel : 0);
    buff->SetSkillData(static_cast<int>(count));
    return buff;
  }
  return nullptr;
}

}  // namespace torqlet
