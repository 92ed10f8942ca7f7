/*
 * Decides on the garage work and carries it out. Each public function first reads the cars, the
 * wallet and the quest, and returns false before it has touched the screen when there is nothing
 * to do. Moves of a car go through CallBack, which brings up the car's page and takes the car off
 * the track, so that its slot can then be dragged from. Most functions do one step and leave the
 * next to a later turn, which decides afresh from the new state.
 */
#include "tools/pacing/Garage.h"

#include "data/records/CarBox.h"
#include "data/records/Wealth.h"
#include "data/tables/ConfigTable.h"
#include "framework/Config.h"
#include "game/garage/CarSlot.h"
#include "game/garage/GarageUI.h"
#include "player/garage/CarBoxManager.h"
#include "player/garage/CarManager.h"
#include "player/progress/RecordManager.h"
#include "player/user/TQUser.h"

namespace torqlet::pacing {
namespace {

constexpr int kLastPage = Config::CONST_NIGHTMARE_TEAM_ID;

SceneObject& SlotAt(int page, int index) {
  return GarageUI::Find()->GetCarSlot(TypeOfPage(page), page, index)->Object();
}

SceneObject& SlotOf(const Car& car) {
  return SlotAt(car.Data->TeamID, car.SlotIndex);
}

void TurnTo(Hands& hands, int page) {
  hands.SelectTab(GarageUI::Find()->Object(), page);
}

// The page is turned even when the car is not racing, and DragCar and MergePair rely on that for
// their drags.
void CallBack(Hands& hands, const CarPtr& car) {
  TurnTo(hands, car->Data->TeamID);
  if (IsRacing(car)) hands.Tap(SlotOf(*car));
}

void DragCar(Hands& hands, const CarPtr& car, std::string_view destination) {
  CallBack(hands, car);
  hands.Drag(SlotOf(*car), [destination]() -> SceneObject& { return Select(destination); });
}

void SendRacing(Hands& hands, const CarPtr& car) {
  DragCar(hands, car, "StartingPointUI");
}

void Sell(Hands& hands, const CarPtr& car) {
  DragCar(hands, car, "GameUI.m_sellTrans");
  hands.Tap("WarningPopup.OnClickOK");
}

bool BuySlot(Hands& hands, int page) {
  const ConfigData& config = ConfigTable::Get();
  const int price = page == kNormalPage ? config.NormalGarageSlotDiaPrice : config.RareGarageSlotDiaPrice;
  const int owned = TQUser::Instance().GetGarageSlotCount(TypeOfPage(page), page);
  if (owned >= Config::MAX_GARAGE_SLOT_COUNT || Wealth::Instance().Diamond() < price) return false;
  TurnTo(hands, page);
  // Slots count from zero, so the number owned is also the index of the first locked one: with 6
  // owned, 0 to 5 are open and the tap goes to 6.
  hands.Tap(SlotAt(page, owned));
  hands.Tap("UnlockGarageSlotPopup.onClickBuy");
  return true;
}

/// The racing cars or the waiting ones, best earner first.
Cars ByEarnings(Cars cars, bool racing) {
  std::erase_if(cars, [racing](const CarPtr& car) { return IsRacing(car) != racing; });
  // The callers take front() as the best earner and back() as the worst. Cars that earn the same
  // keep their order.
  std::ranges::stable_sort(cars, std::greater{}, &Car::Gold);
  return cars;
}

Cars RacingCars() {
  return ByEarnings(CarManager::Instance().Cars(), true);
}

Cars WaitingCars() {
  return ByEarnings(CarManager::Instance().Cars(), false);
}

// Expects at least one car, and all of one kind, since the first one speaks for the rest.
bool IsWorthMerging(const Cars& twins, bool isPageFull) {
  const CarData& kind = *twins.front()->Data;
  if (twins.size() < 2 || kind.NextID == 0) return false;
  // The last merge of the chain gives one of several rare cars, so it is enough that one of their
  // pages has room.
  if (kind.NextID == CarData::kEndOfChain) {
    return std::ranges::any_of(ConfigTable::Get().MergeRareCarIds,
                               [](int id) { return HasRoom(CarTable::GetData(id)->TeamID); });
  }
  // Normal cars merge once they are in the way, which is when the page is full or a car has to
  // wait, or when the quest wants a merge.
  if (kind.Type == GarageType::Normal) {
    return isPageFull || !WaitingCars().empty() || QuestAsksFor(QuestType::CarFusion);
  }
  const bool isNextOwned = CarManager::Instance().GetHighUniqueKeyOneCar(kind.NextID) != nullptr;
  // From three alike, a merge still leaves one. A mere pair merges only into a kind not yet owned,
  // and only when there are more rare cars than track slots: with 5 slots, from the sixth rare car
  // on.
  return twins.size() > 2 || (!isNextOwned && std::ssize(RareCars()) > TrackSlots());
}

/// The lowest kind of the page that is worth merging, waiting cars first. Empty when there is none.
Cars FindTwins(int page) {
  // The map is ordered by id, which is what makes the first worthy kind the lowest.
  std::map<int, Cars> byKind;
  for (const CarPtr& car : CarsOfPage(page)) byKind[car->Data->id].push_back(car);
  const bool isPageFull = !HasRoom(page);
  for (auto& [kind, twins] : byKind) {
    // False sorts before true, so waiting cars come first and a racing one is taken only when too
    // few wait.
    std::ranges::stable_sort(twins, {}, IsRacing);
    if (IsWorthMerging(twins, isPageFull)) return twins;
  }
  return {};
}

/// Two cars of different racers of one team, or none.
Cars FindTeamMates() {
  // Starts at 1 because the normal page belongs to no team.
  for (int page = 1; page <= kLastPage; ++page) {
    const Cars cars = CarsOfPage(page);
    for (const CarPtr& car : cars) {
      // Comparing with the first car is enough: if none differs from it, no two differ from each
      // other.
      if (car->Data->CharacterID != cars.front()->Data->CharacterID) return {cars.front(), car};
    }
  }
  return {};
}

bool StartTeamBuff(Hands& hands) {
  const Cars mates = FindTeamMates();
  if (mates.empty()) return false;
  // The whole team comes off the track first, so that both mates start anew. Then the worst
  // earners make way: with 5 slots, 4 other cars racing and 2 mates to send, one is called back.
  for (const CarPtr& car : CarsOfPage(mates.front()->Data->TeamID)) CallBack(hands, car);
  while (std::ssize(RacingCars()) + std::ssize(mates) > TrackSlots()) CallBack(hands, RacingCars().back());
  for (const CarPtr& car : mates) SendRacing(hands, car);
  return true;
}

CarPtr LeastCar(int page) {
  const Cars cars = CarsOfPage(page);
  return cars.empty() ? nullptr : std::ranges::min(cars, {}, &Car::Gold);
}

}  // namespace

bool OpenBox(Hands& hands) {
  const auto& boxes = CarBoxManager::Instance().CarBoxs();
  if (boxes.empty()) return false;
  const int slot = boxes.front()->SlotIndex;
  TurnTo(hands, kNormalPage);
  hands.Tap(SlotAt(kNormalPage, slot));
  return true;
}

bool MergePair(Hands& hands) {
  for (int page = kNormalPage; page <= kLastPage; ++page) {
    const Cars twins = FindTwins(page);
    if (twins.empty()) continue;
    // One button does the merge here, without calling any car back. Otherwise the pair is dragged
    // together by hand below.
    if (page == kNormalPage && TQUser::Instance().isQuickMerge() && CarManager::Instance().GetValidFusionCarID() > 0) {
      hands.TapAgain("GameUI.onClickQuickMerge");
      return true;
    }
    CallBack(hands, twins[0]);
    CallBack(hands, twins[1]);
    // The target slot is looked up during the drag, after both cars have been called back to their
    // page.
    hands.Drag(SlotOf(*twins[0]), [&]() -> SceneObject& { return SlotOf(*twins[1]); });
    return true;
  }
  return false;
}

bool BuyCars(Hands& hands, std::int64_t savings) {
  // Asked again before each purchase, as gold, price and room may all have changed. With savings
  // of 1000 and a price of 300, it buys at 1300 gold and not at 1299. A popup also ends the
  // buying, since it would cover the button.
  const auto canBuy = [savings] {
    return HasRoom(kNormalPage) && Wealth::Instance().Gold() - savings >= RecordManager::Instance().CarPurchasePrice();
  };
  if (!canBuy()) return false;
  TurnTo(hands, kNormalPage);
  while (canBuy() && !TopPopup()) hands.TapAgain("GameUI.onClickBuyCar");
  return true;
}

bool FillTrack(Hands& hands) {
  const Cars waiting = WaitingCars();
  if (waiting.empty() || std::ssize(RacingCars()) >= TrackSlots()) return false;
  SendRacing(hands, waiting.front());
  return true;
}

bool CallBackWorstCar(Hands& hands) {
  const Cars waiting = WaitingCars(), racing = RacingCars();
  // The waiting car must earn strictly more, or two equal cars would take turns for ever. This
  // only frees the slot; FillTrack then sends the best waiting car into it.
  if (waiting.empty() || racing.empty() || waiting.front()->Gold() <= racing.back()->Gold()) return false;
  CallBack(hands, racing.back());
  return true;
}

bool MakeRoom(Hands& hands) {
  for (int page = kNormalPage; page <= kLastPage; ++page) {
    if (HasRoom(page) || !FindTwins(page).empty()) continue;
    if (BuySlot(hands, page)) return true;
    // Only normal cars are sold, and not while a box is left, since opening it comes first.
    if (page == kNormalPage && CarBoxManager::Instance().CarBoxs().empty()) {
      Sell(hands, LeastCar(page));
      return true;
    }
  }
  return false;
}

bool DoGarageQuest(Hands& hands) {
  if (QuestAsksFor(QuestType::GarageSlotPurchase)) return BuySlot(hands, kNormalPage);
  if (QuestAsksFor(QuestType::PlayTeamBuff)) return StartTeamBuff(hands);
  const CarPtr car = LeastCar(kNormalPage);
  if (QuestAsksFor(QuestType::CarSell) && car) {
    Sell(hands, car);
    return true;
  }
  // With a free slot, FillTrack makes the start that the quest wants. On a full track the worst
  // earner is called back and sent out again.
  if (QuestAsksFor(QuestType::TrackStart) && std::ssize(RacingCars()) == TrackSlots()) {
    SendRacing(hands, RacingCars().back());
    return true;
  }
  return false;
}

}  // namespace torqlet::pacing
