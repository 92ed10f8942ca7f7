/*
 * Places, drops and opens the boxes that share the normal page's slots with cars. CheckDropCarbox
 * drives the flow: it moves the storage queue into free slots first, and only an empty queue lets
 * DropBoxIfDue make a box through AddCarBox. What cannot stand on the page goes to StorageManager
 * and comes back on a later check. Free slots are searched by CarManager, which reads this
 * manager's list in turn, so m_carBoxs must be up to date before a search.
 */
#include "player/garage/CarBoxManager.h"

#include <algorithm>
#include <stdexcept>

#include "data/SavedSlice.h"
#include "data/records/Buff.h"
#include "data/records/Car.h"
#include "data/records/CarBox.h"
#include "data/records/StorageData.h"
#include "data/tables/CarBoxTable.h"
#include "data/tables/CarTable.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/Config.h"
#include "player/garage/BuffManager.h"
#include "player/garage/CarManager.h"
#include "player/garage/StorageManager.h"
#include "player/user/TQUser.h"
#include "player/wiring/MainScreen.h"

namespace torqlet {
namespace {

constexpr int kDroppedBoxID = 1;
constexpr int kDroppedRareBoxID = 2;

void Store(std::shared_ptr<CarBox> box) {
  StorageManager::Instance().EnqueueStorageData(
      std::make_shared<StorageData>(StorageType::CarBox, nullptr, std::move(box)));
}

// The bound is the player's present slot count: with 8 slots, 0 to 7 pass and 8 fails. A failed
// slot search gives -1, which fails here too and so sends the box to storage.
bool IsInNormalGarage(const CarBox& box) {
  return box.GarageType == GarageType::Normal && box.SlotIndex >= 0 &&
         box.SlotIndex < TQUser::Instance().GarageNormalSlotCount();
}

}  // namespace

void CarBoxManager::LoadDatas() {
  LoadCarBoxData();
  LoadDropCarBoxTime();
}

std::vector<std::shared_ptr<CarBox>> CarBoxManager::ReadSavedBoxes(SavedGame& from) {
  std::vector<std::shared_ptr<CarBox>> boxes;
  from.List(Config::SAVE_CAR_BOX_KEY, [&](const JSONObject& entry) {
    auto box = std::make_shared<CarBox>(entry);
    if (!box->Data) throw std::invalid_argument("no such box");
    if (box->isMended) from.KeepMended(Config::SAVE_CAR_BOX_KEY, "a box with a slot of another form");
    boxes.push_back(std::move(box));
  });
  return boxes;
}

void CarBoxManager::LoadCarBoxData() {
  m_carBoxs.clear();
  bool isAnyMisplaced = false;
  for (auto box : ReadSavedBoxes(SavedGame::Store())) {
    // The first box saved for a slot keeps it. On a page of 8 slots, saved slots 2, 2 and 9 leave
    // one box standing and send two to storage.
    if (IsInNormalGarage(*box) && std::ranges::count(m_carBoxs, box->SlotIndex, &CarBox::SlotIndex) == 0) {
      m_carBoxs.push_back(std::move(box));
    } else {
      // The storage queue must be loaded by now, since enqueueing saves the whole queue held in
      // memory over the saved one.
      Store(std::move(box));
      isAnyMisplaced = true;
    }
  }
  if (isAnyMisplaced) SaveCarBoxData();
}

void CarBoxManager::LoadDropCarBoxTime() {
  m_dropCarBoxTime.Load(DateTime::Now());
}

void CarBoxManager::SaveCarBoxData() const {
  SaveList(Config::SAVE_CAR_BOX_KEY, m_carBoxs);
}

void CarBoxManager::SaveDropCarBoxTime() const {
  m_dropCarBoxTime.Save();
}

void CarBoxManager::CheckDropCarbox() {
  if (!MainScreen::IsPresent()) return;
  auto& storage = StorageManager::Instance();
  while (const auto entry = storage.DequeueStorageData()) {
    // The entry leaves the queue only after it was placed, so a full page keeps it at the front
    // for the next check.
    if (!PlaceStored(*entry)) return;
    storage.RemoveStorageData(entry);
  }
  DropBoxIfDue();
}

bool CarBoxManager::PlaceStored(const StorageData& entry) {
  auto& cars = CarManager::Instance();
  const int slot = entry.car ? cars.GetEmptySlot(entry.car->Data->Type, entry.car->Data->TeamID, true)
                             : cars.GetEmptySlot(GarageType::Normal, 0, true);
  if (slot < 0) return false;

  if (entry.car) {
    // The slot is set before AddCar, which saves the list with it.
    entry.car->SlotIndex = slot;
    cars.AddCar(entry.car);
    MainScreen::Instance().ShowNewCar(entry.car);
  } else {
    entry.carBox->GarageType = GarageType::Normal;
    entry.carBox->SlotIndex = slot;
    Place(entry.carBox);
  }
  return true;
}

void CarBoxManager::Place(const std::shared_ptr<CarBox>& box) {
  m_carBoxs.push_back(box);
  SaveCarBoxData();
  MainScreen::Instance().ShowNewCarBox(box);
}

void CarBoxManager::DropBoxIfDue() {
  if ((DateTime::Now() - m_dropCarBoxTime.Get()).TotalSeconds() < Config::DROP_CAR_BOX_NORMAL_TIME_SEC) return;
  // Asked without isUse, so that the remark about a full garage is rolled once, by the search in
  // AddCarBox. The timer is not reset here, so a box that is due drops as soon as a slot is free.
  if (CarManager::Instance().GetEmptySlot(GarageType::Normal, 0) < 0) return;

  const auto buff = BuffManager::Instance().GetBuff(SkillType::RareBoxRateUp);
  const bool isRare = buff && Random::Value() < buff->Value;
  const auto row = CarBoxTable::GetData(isRare ? kDroppedRareBoxID : kDroppedBoxID);
  AddCarBox(row, GarageType::Normal, -1);
}

bool CarBoxManager::AddCarBox(const std::shared_ptr<const CarBoxData>& carBoxData, GarageType garageType,
                              int slotIndex) {
  if (!carBoxData) return false;
  // A slot passed in is checked for its range but not for being free, so the caller must pick an
  // empty one.
  if (slotIndex < 0) slotIndex = CarManager::Instance().GetEmptySlot(garageType, 0, true);

  auto box = std::make_shared<CarBox>(carBoxData, garageType, slotIndex);
  if (!IsInNormalGarage(*box) || !MainScreen::IsPresent()) {
    Store(std::move(box));
    return false;
  }
  Place(box);
  // Only a box placed on this path restarts the wait. One that went to storage does not, nor does
  // one that PlaceStored brings back.
  m_dropCarBoxTime.SetNow();
  Log::Debug("Drop Time Time: {}", m_dropCarBoxTime.Unpinned().ToString());
  return true;
}

std::shared_ptr<Car> CarBoxManager::OpenCarBox(std::shared_ptr<CarBox> box) {
  // A box that is not on the list, such as one opened already, erases nothing, so it cannot pay
  // out twice.
  if (std::erase(m_carBoxs, box) == 0) return nullptr;
  SaveCarBoxData();

  const auto row = CarTable::GetData(box->Data->RandomRewradCarID());
  if (!row) return nullptr;
  // A normal car takes over the slot the box has just left, so no search is needed.
  if (row->Type == GarageType::Normal) return CarManager::Instance().AddCar(row->id, box->SlotIndex, false);
  if (const auto rareCar = CarManager::Instance().AddCar(row->id, -1, true)) MainScreen::Instance().ShowNewCar(rareCar);
  return nullptr;
}

}  // namespace torqlet
