/*
 * Keeps a board of what each slot shows and holds it against the lists of the car and box
 * managers. A player's action goes to the manager first and is then repeated on the board. Put
 * compares the slot with a board freshly built from the lists, so a manager must have recorded a
 * thing in its slot before the thing is shown.
 */
#include "tests/player/FakeGarage.h"

#include "data/records/Car.h"
#include "data/records/CarBox.h"
#include "player/garage/CarBoxManager.h"
#include "player/garage/CarManager.h"
#include "player/user/TQUser.h"

namespace torqlet {
namespace {

FakeGarage::Place PlaceOf(const Car& car) {
  return {car.Data->TeamID, car.SlotIndex};
}

}  // namespace

FakeGarage::Board FakeGarage::FromLists() {
  Board listed;
  // Pointers to const void let cars and boxes share one map, where identity is all that counts.
  // emplace refuses a place already taken, which exposes two things in one slot.
  const auto add = [&](Place place, std::shared_ptr<const void> thing) {
    const auto [team, slot] = place;
    const int owned = TQUser::Instance().GetGarageSlotCount(team == 0 ? GarageType::Normal : GarageType::Rare, team);
    EXPECT_TRUE(slot >= 0 && slot < owned) << "page " << team << " has no slot " << slot;
    EXPECT_TRUE(listed.emplace(place, std::move(thing)).second) << "two things in slot " << slot << " of page " << team;
  };
  for (const auto& car : CarManager::Instance().Cars()) add(PlaceOf(*car), car);
  for (const auto& box : CarBoxManager::Instance().CarBoxs()) add({0, box->SlotIndex}, box);
  return listed;
}

std::shared_ptr<Car> FakeGarage::Merge(std::shared_ptr<Car> base, std::shared_ptr<Car> material, bool isAuto) {
  auto result = CarManager::Instance().MergeCar(base, material, isAuto, wasTierUp);
  // A refused merge leaves both cars on the board.
  if (!result) return nullptr;
  Take(base);
  Take(material);
  ShowNewCar(result);
  return result;
}

std::shared_ptr<Car> FakeGarage::Open(std::shared_ptr<CarBox> box) {
  auto car = CarBoxManager::Instance().OpenCarBox(box);
  Take(box);
  // No car comes back when it went to another page or into storage; the box leaves the board
  // either way. The slot is read after opening, so an opened box must keep its SlotIndex.
  if (car) Put({0, box->SlotIndex}, car);
  return car;
}

void FakeGarage::Sell(std::shared_ptr<Car> car) {
  CarManager::Instance().RemoveCar(car);
  Take(car);
}

void FakeGarage::ShowNewCar(const std::shared_ptr<Car>& car) {
  Put(PlaceOf(*car), car);
}

void FakeGarage::ShowNewCarBox(const std::shared_ptr<CarBox>& box) {
  Put({0, box->SlotIndex}, box);
}

void FakeGarage::Put(Place place, std::shared_ptr<const void> thing) {
  // An empty slot reads as null here, so this also fails for a thing that the lists do not hold.
  EXPECT_EQ(FromLists()[place], thing) << "slot " << place.second << " of page " << place.first;
  board[place] = std::move(thing);
}

void FakeGarage::Take(const std::shared_ptr<const void>& thing) {
  // Does nothing for a thing that is not on the board, such as a box opened a second time.
  std::erase_if(board, [&](const auto& slot) { return slot.second == thing; });
}

}  // namespace torqlet
