/*
 * Answers the bot's questions about cars, track and quest straight from the game's managers.
 * Nothing is cached, so each call sees the present state, and a list taken before an action may no
 * longer fit after it.
 */
#include "tools/pacing/Holdings.h"

#include "data/records/Track.h"
#include "player/garage/CarManager.h"
#include "player/garage/TrackManager.h"
#include "player/progress/QuestManager.h"

namespace torqlet::pacing {

GarageType TypeOfPage(int page) {
  return page == kNormalPage ? GarageType::Normal : GarageType::Rare;
}

Cars CarsOfPage(int page) {
  return CarManager::Instance().GetCars(TypeOfPage(page), page);
}

bool HasRoom(int page) {
  // Slot 0 is a valid find; a negative index means that the page is full.
  return CarManager::Instance().GetEmptySlot(TypeOfPage(page), page) >= 0;
}

bool IsRacing(const CarPtr& car) {
  return car->Status == CarStatus::Play;
}

Cars RareCars() {
  // This is a copy, so erasing from it leaves the manager's own list alone.
  Cars cars = CarManager::Instance().Cars();
  std::erase_if(cars, [](const CarPtr& car) { return car->Data->Type != GarageType::Rare; });
  return cars;
}

// A racer with several rare cars counts once.
std::set<int> RacersWithCars() {
  std::set<int> racers;
  for (const CarPtr& car : RareCars()) racers.insert(car->Data->CharacterID);
  return racers;
}

int TrackSlots() {
  return TrackManager::Instance().selectTrack()->TotalTrackSlotCount();
}

QuestTable::RowPtr OpenQuest() {
  const QuestManager& quests = QuestManager::Instance();
  return quests.isComplete() ? nullptr : quests.CurrentQuestData();
}

bool QuestAsksFor(QuestType type) {
  const auto quest = OpenQuest();
  return quest && quest->QuestType == type;
}

bool QuestAsksFor(QuestType type, int targetID) {
  // A quest with target 0 takes any target, while one with target 3 does not match 5. The first
  // check also makes sure that there is a quest to look at.
  return QuestAsksFor(type) && (OpenQuest()->TargetID == 0 || OpenQuest()->TargetID == targetID);
}

}  // namespace torqlet::pacing
