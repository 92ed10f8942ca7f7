/*
 * Keeps the owned cars and decides where each one stands and what a merge yields. Placement rests
 * on TakenSlots, which joins the page's cars, the boxes of CarBoxManager and a merge result that
 * is not listed yet; GetEmptySlot picks from it. AddCar by id makes a car and passes it to the
 * other AddCar, which lists, saves and counts it. LoadCarData needs the slot counts, the boxes and
 * the storage queue in memory beforehand, as it checks slots against the first two and may enqueue
 * into the third.
 */
#include "player/garage/CarManager.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "data/SavedSlice.h"
#include "data/records/Buff.h"
#include "data/records/Car.h"
#include "data/records/CarBox.h"
#include "data/records/StorageData.h"
#include "data/tables/CarTable.h"
#include "data/tables/ConfigTable.h"
#include "data/tables/ShopTable.h"
#include "data/tables/TeamTable.h"
#include "engine/core/Random.h"
#include "framework/Config.h"
#include "framework/analytics/AnalyticsManager.h"
#include "player/garage/BuffManager.h"
#include "player/garage/CarBoxManager.h"
#include "player/garage/CharacterManager.h"
#include "player/garage/StorageManager.h"
#include "player/limits/ShopStorageManager.h"
#include "player/progress/AchievementManager.h"
#include "player/progress/QuestManager.h"
#include "player/progress/RecordManager.h"
#include "player/user/TQUser.h"
#include "player/util/UniqueKey.h"
#include "player/wiring/MainScreen.h"
#include "player/wiring/PopupArguments.h"
#include "ui/AlertManager.h"
#include "ui/popup/PopupUI.h"

namespace torqlet {
namespace {

constexpr int kStarterCarID = 1;
constexpr int kMergePackageShopID = 12;
constexpr float kGarageFullRemarkChance = 0.05f;

bool IsOnPage(const CarData& row, GarageType type, int teamID) {
  return row.Type == type && row.TeamID == teamID;
}

void Store(std::shared_ptr<Car> car) {
  StorageManager::Instance().EnqueueStorageData(
      std::make_shared<StorageData>(StorageType::Car, std::move(car), nullptr));
}

/// The track knows a car by its key, so a listed car whose key is damaged, or an earlier car's, gets a new one.
bool RenewBadKey(const std::shared_ptr<Car>& car, const CarManager& cars) {
  // The car must be on the list already. The lookup returns the first car with the key, so of two
  // cars with key 7 the earlier finds itself and keeps it, while the later finds the other and is
  // rekeyed.
  if (TQUtil::IsPlausibleKey(car->UniqueKey) && cars.GetCarWithKey(car->UniqueKey) == car) return false;
  car->UniqueKey = TQUtil::UseUniqueKey();
  return true;
}

void WarnRarePageFull(int teamID) {
  const auto team = TeamTable::GetData(teamID);
  AlertManager::Show(AlertType::Warning, LangPack::Format("AlertWarningRareGarageSlotTeam", team ? team->name() : ""));
}

std::shared_ptr<const CarData> DrawMergeResult(const CarData& base, bool& isTierUpBuff) {
  // The last car of a chain has no next row, so its merge draws a rare car instead.
  auto result = CarTable::GetData(base.NextID == CarData::kEndOfChain ? ConfigTable::GetMergeRareCarID() : base.NextID);
  if (!result || base.id > Config::BUFF_MAX_MERGE_CAR_TIER_UP_ID) return result;

  const auto buff = BuffManager::Instance().GetBuff(SkillType::DoubleEvolutionFusion);
  isTierUpBuff = buff && Random::Value() < buff->Value;
  // The buff skips one step: if car 3 leads to 4 and 4 leads to 5, merging two of car 3 yields 5.
  // A missing row gives none, which makes MergeCar stop before it removes anything.
  return isTierUpBuff ? CarTable::GetData(result->NextID) : result;
}

// A grade is drawn only when both cars have random stats. One car with fixed stats is enough for
// no grade.
int DrawMergeGrade(const Car& base, const Car& material) {
  const auto isGraded = [](const Car& car) { return car.Data->CarStatsType == CarStatsType::Random; };
  if (!isGraded(base) || !isGraded(material)) return Car::kNoGrade;
  return ConfigTable::GetMergeRareRandomStatGrade(material.StatGrade, base.StatGrade);
}

void PresentRareResult(const std::shared_ptr<Car>& car, bool isFirstOfTeam) {
  const auto popup =
      PopupUI::ShowPopup(PopupType::RareMergeAnimationPopup, std::make_shared<RareMergeAnimationPopupData>(car));
  if (!popup) return;
  // The car is captured by value, because the callback runs when the animation closes, long after
  // this function has returned.
  popup->onDestoryCallback = [car, isFirstOfTeam] {
    PopupUI::ShowPopup(PopupType::CarInfoPopup, std::make_shared<CarInfoPopupData>(car, isFirstOfTeam));
  };
}

void OfferMergePackage() {
  const auto package = ShopTable::GetData(kMergePackageShopID);
  if (!ShopStorageManager::Instance().Valid(package)) return;
  PopupUI::ShowPopup(PopupType::PackagePopup, std::make_shared<PackagePopupData>(package));
}

void PresentNewNormalResult(const std::shared_ptr<Car>& car) {
  const int id = car->Data->id;
  if (id > kStarterCarID) {
    const std::string event = Format("level_car_{0}", id);
    AnalyticsManager::LogEvent(event);
    AnalyticsManager::Instance().SetIfValid(AnalyticsDateType::One, event);
  }
  const auto popup = PopupUI::ShowPopup(PopupType::MergeAnimationPopup, std::make_shared<MergeAnimationPopupData>(car));
  // The offer waits for the animation to close, and only the highest normal car brings it.
  if (popup && id == Config::HIGH_NORMAL_CAR_ID) popup->onDestoryCallback = OfferMergePackage;
}

}  // namespace

// None and an empty list differ: a player whose saved list is empty gets no starter car from
// LoadCarData, while one without a saved list does.
std::optional<CarManager::CarList> CarManager::ReadSavedCars(SavedGame& from) {
  CarList cars;
  const bool isSaved = from.List(Config::SAVE_CAR_KEY, [&](const JSONObject& entry) {
    auto car = std::make_shared<Car>(entry);
    if (!car->Data) throw std::invalid_argument("no such car");
    if (car->isMended) from.KeepMended(Config::SAVE_CAR_KEY, "a grade out of range");
    cars.push_back(std::move(car));
  });
  return isSaved ? std::optional(std::move(cars)) : std::nullopt;
}

void CarManager::LoadCarData() {
  m_cars.clear();
  CarList misplaced;
  const std::optional<CarList> saved = ReadSavedCars(SavedGame::Store());
  const bool isSaved = saved.has_value();
  for (const auto& car : saved.value_or(CarList())) {
    // Every listed key is reserved before RenewBadKey draws new ones below, so that a new key does
    // not repeat one of a car further down the list.
    TQUtil::ReserveUniqueKey(car->UniqueKey);
    const std::vector<bool> taken = TakenSlots(car->Data->Type, car->Data->TeamID);
    // The taken slots count the boxes and the cars accepted so far. Of two cars saved in slot 3
    // the first stays and the second is misplaced, and a box in slot 3 displaces both.
    const bool fits = car->SlotIndex >= 0 && car->SlotIndex < std::ssize(taken) && !taken[car->SlotIndex];
    (fits ? m_cars : misplaced).push_back(car);
  }

  // Misplaced cars move only after all the others have settled. Done within the loop above, one
  // could take the slot that a later car rightly holds.
  for (const auto& car : misplaced) Rehouse(car);
  bool isRekeyed = false;
  // This comes after rehousing, so that moved cars are checked too. Cars that went to storage are
  // checked when AddCar takes them back.
  for (const auto& car : m_cars) isRekeyed |= RenewBadKey(car, *this);
  if (!isSaved) AddCar(kStarterCarID, -1, true);
  if (!isSaved || !misplaced.empty() || isRekeyed) SaveCarData();
}

void CarManager::Rehouse(const std::shared_ptr<Car>& car) {
  car->SlotIndex = GetEmptySlot(car->Data->Type, car->Data->TeamID);
  if (car->SlotIndex >= 0) {
    // Pushed directly and not through AddCar, which would count a car gained in an earlier session
    // again for the records, quests and achievements.
    m_cars.push_back(car);
  } else {
    Store(car);
  }
}

void CarManager::SaveCarData() const {
  SaveList(Config::SAVE_CAR_KEY, m_cars);
}

CarManager::CarList CarManager::GetCars(GarageType type, int teamID) const {
  CarList cars;
  std::ranges::copy_if(m_cars, std::back_inserter(cars), [&](auto& car) { return IsOnPage(*car->Data, type, teamID); });
  return cars;
}

int CarManager::GetCarCount(GarageType type, int teamID) const {
  return static_cast<int>(GetCars(type, teamID).size());
}

std::shared_ptr<Car> CarManager::GetCarWithKey(int key) const {
  const auto found = std::ranges::find(m_cars, key, &Car::UniqueKey);
  return found == m_cars.end() ? nullptr : *found;
}

std::shared_ptr<Car> CarManager::GetHighUniqueKeyOneCar(int id) const {
  std::shared_ptr<Car> newest;
  for (const auto& car : m_cars) {
    if (car->Data->id == id && (!newest || car->UniqueKey > newest->UniqueKey)) newest = car;
  }
  return newest;
}

// Compares pointers, so another object with the same key or kind does not count as owned.
bool CarManager::Owns(const std::shared_ptr<Car>& car) const {
  return std::ranges::find(m_cars, car) != m_cars.end();
}

std::vector<bool> CarManager::TakenSlots(GarageType type, int teamID) const {
  // Other garage types have no slots here. The empty result makes GetEmptySlot answer -1.
  if (type != GarageType::Normal && type != GarageType::Rare) return {};

  std::vector<bool> taken(TQUser::Instance().GetGarageSlotCount(type, teamID));
  const auto take = [&](int slot) {
    // A slot outside the page, such as -1, is passed over instead of writing past the vector.
    if (slot >= 0 && slot < std::ssize(taken)) taken[slot] = true;
  };
  if (type == GarageType::Normal) {
    for (const auto& box : CarBoxManager::Instance().CarBoxs()) take(box->SlotIndex);
  }
  for (const auto& car : GetCars(type, teamID)) take(car->SlotIndex);
  // The merged cars have left the list by then, so without this the result's slot would look free
  // to a reward granted during the merge.
  if (m_mergeResult && IsOnPage(*m_mergeResult->Data, type, teamID)) take(m_mergeResult->SlotIndex);
  return taken;
}

int CarManager::GetEmptySlot(GarageType type, int teamID, bool isUse, bool isViewLackAlert) const {
  const std::vector<bool> taken = TakenSlots(type, teamID);
  const auto freeCount = std::count(taken.begin(), taken.end(), false);
  if (freeCount == 0) {
    if (isViewLackAlert && type == GarageType::Rare) WarnRarePageFull(teamID);
    return -1;
  }
  // One free slot and a caller about to fill it means the page is now becoming full. A mere query
  // must leave isUse false, or it could set off the remark.
  if (freeCount == 1 && isUse && Random::Value() < kGarageFullRemarkChance) {
    MainScreen::Instance().ShowCaster(CasterTiriggerType::CarageFull);
  }
  // With slots 0, 1 and 3 of five taken, two are free and the answer is 2.
  return static_cast<int>(std::find(taken.begin(), taken.end(), false) - taken.begin());
}

std::shared_ptr<Car> CarManager::AddCar(int id, int slotIndex, bool save, int fixedStatGrade) {
  const auto row = CarTable::GetData(id);
  if (!row) return nullptr;
  if (slotIndex < 0) slotIndex = GetEmptySlot(row->Type, row->TeamID, true);
  if (slotIndex < 0) {
    // The car waits with slot -1 and its grade. It is counted for records and quests only when
    // CarBoxManager::PlaceStored gives it a slot and adds it.
    if (save) Store(std::make_shared<Car>(row, -1, fixedStatGrade));
    return nullptr;
  }
  auto car = std::make_shared<Car>(row, slotIndex, fixedStatGrade);
  AddCar(car);
  return car;
}

void CarManager::AddCar(const std::shared_ptr<Car>& car) {
  // A car already on the list is turned away, so it is neither listed nor counted twice.
  if (!car || !car->Data || Owns(car)) return;
  m_cars.push_back(car);
  // Runs after the push, as the key check looks the car up in the list, and before the save, so
  // that a new key is saved with it.
  RenewBadKey(car, *this);
  SaveCarData();

  const CarData& row = *car->Data;
  const bool isRare = row.Type == GarageType::Rare;
  if (isRare) {
    RecordManager::Instance().Add(RecordType::GainRareCar, 1);
    // Does nothing for a racer who is owned already, so each further car of that racer may pass
    // through here.
    CharacterManager::Instance().AddCharacter(row.CharacterID);
  }
  // Also for a racer who is not new: the car may have been made, and have waited in storage, before the racer joined.
  car->RefreshCharacter();
  RecordManager::Instance().CollectCar(row.id, 1);
  QuestManager::Instance().AddQuestValue(isRare ? QuestType::CarRareGain : QuestType::CarGain, 1, row.id);
  AchievementManager::Instance().AddAchievementValue(isRare ? AchievementType::CarRareGain : AchievementType::CarGain,
                                                     1, row.id);
}

void CarManager::RemoveCar(const std::shared_ptr<Car>& car) {
  if (const auto found = std::ranges::find(m_cars, car); found != m_cars.end()) m_cars.erase(found);
  SaveCarData();
}

void CarManager::ClearCars() {
  // Only the status changes. The keys that StorageManager keeps for the track stay as they are.
  for (const auto& car : m_cars) car->Status = CarStatus::Wait;
  MainScreen::Instance().RefreshGarage();
}

std::shared_ptr<Car> CarManager::MergeCar(std::shared_ptr<Car> baseCar, std::shared_ptr<Car> meterialCar, bool isAuto,
                                          bool& isTierUpBuff) {
  // Set first, since DrawMergeResult leaves the flag alone when the car's tier is too high for the
  // buff.
  isTierUpBuff = false;
  if (baseCar == meterialCar || !Owns(baseCar) || !Owns(meterialCar)) return nullptr;
  const auto row = DrawMergeResult(*baseCar->Data, isTierUpBuff);
  if (!row) return nullptr;

  const bool changesPage = !IsOnPage(*baseCar->Data, row->Type, row->TeamID);
  // On the same page the result inherits the base car's slot: a base in 2 and a material in 5
  // leave the result in 2 and free 5. Another page must have room of its own. Every refusal comes
  // before the removals below, so a failed merge costs nothing.
  const int slot = changesPage ? GetEmptySlot(row->Type, row->TeamID, true, true) : baseCar->SlotIndex;
  if (slot < 0) return nullptr;
  const int grade = DrawMergeGrade(*baseCar, *meterialCar);
  // Asked before AddCar below, which adds the racer and would make the answer always false for a
  // rare result.
  const bool isFirstOfTeam = !CharacterManager::Instance().IsTeamCharacers(TeamTable::GetData(row->TeamID));

  RemoveCar(meterialCar);
  RemoveCar(baseCar);
  const auto result = std::make_shared<Car>(row, slot, grade);
  // Must be set before AddExp, which may lead to a search for free slots.
  m_mergeResult = result;
  TQUser::Instance().AddExp(row->MergeExp);

  if (!isAuto && row->Type == GarageType::Rare) {
    PresentRareResult(result, isFirstOfTeam);
  } else if (!isAuto && !RecordManager::Instance().isCollectCar(row->id)) {
    PresentNewNormalResult(result);
  }

  m_mergeResult = nullptr;
  AddCar(result);
  if (changesPage) MainScreen::Instance().SelectGaragePage(row->TeamID);
  return result;
}

int CarManager::GetValidFusionCarID() const {
  // The map is ordered by id, so the first match is the lowest kind. One waiting car of kind 1,
  // two of 3 and three of 4 give 3. The highest normal kind is left out, so it is never proposed
  // here.
  std::map<int, int> waiting;
  for (const auto& car : m_cars) {
    const CarData& row = *car->Data;
    if (row.id < Config::HIGH_NORMAL_CAR_ID && row.Type == GarageType::Normal && car->Status == CarStatus::Wait) {
      ++waiting[row.id];
    }
  }
  const auto pair = std::ranges::find_if(waiting, [](const auto& kind) { return kind.second >= 2; });
  return pair == waiting.end() ? -1 : pair->first;
}

}  // namespace torqlet
