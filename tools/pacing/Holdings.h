#pragma once

#include <memory>
#include <set>
#include <vector>

#include "data/Types.h"
#include "data/records/Car.h"
#include "data/tables/QuestTable.h"

// What the bot reads of the player's game, all of which the screens show too.

namespace torqlet::pacing {

using CarPtr = std::shared_ptr<Car>;
using Cars = std::vector<CarPtr>;

/// A garage page goes by its team, and the normal one by this.
inline constexpr int kNormalPage = 0;

GarageType TypeOfPage(int page);
Cars CarsOfPage(int page);
bool HasRoom(int page);
bool IsRacing(const CarPtr& car);
Cars RareCars();
std::set<int> RacersWithCars();
int TrackSlots();

/// The current quest while it is unfinished, else none.
QuestTable::RowPtr OpenQuest();
bool QuestAsksFor(QuestType type);
bool QuestAsksFor(QuestType type, int targetID);

}  // namespace torqlet::pacing
