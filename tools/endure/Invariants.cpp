/*
 * Tests the running game against rules that must hold between steps, and throws a Violation with
 * the offending values at the first broken one. Balances and saved keys are tested in any scene,
 * while slots, track and saved cars wait until the garage is in play. The car and box managers are
 * the reference that the garage's slots, the saved race keys and the saved car records are
 * compared with. Nothing is kept between calls, but CheckPossessions may advance the game by one
 * step.
 */
#include "tools/endure/Invariants.h"

#include <algorithm>
#include <set>
#include <tuple>

#include <fmt/format.h>

#include "data/records/Car.h"
#include "data/records/CarBox.h"
#include "data/records/Track.h"
#include "data/records/Wealth.h"
#include "data/tables/TeamTable.h"
#include "engine/core/Preferences.h"
#include "engine/input/Input.h"
#include "engine/scene/Stage.h"
#include "framework/Config.h"
#include "game/garage/CarSlot.h"
#include "game/garage/GarageUI.h"
#include "player/garage/CarBoxManager.h"
#include "player/garage/CarManager.h"
#include "player/garage/StorageManager.h"
#include "player/garage/TrackManager.h"
#include "player/user/TQUser.h"
#include "player/util/Backup.h"
#include "player/wiring/MainScreen.h"

namespace torqlet {
namespace {

// The arguments are evaluated even when the condition holds, so they must be valid either way:
// pass nothing that reads through a pointer which the condition itself is testing.
template <class... Args>
void Require(bool holds, fmt::format_string<Args...> otherwise, Args&&... args) {
  if (!holds) throw Violation(fmt::format(otherwise, std::forward<Args>(args)...));
}

void CheckBalances() {
  const Wealth& wallet = Wealth::Instance();
  std::vector balances{wallet.Gold(), wallet.Diamond(), wallet.Gem(), wallet.TimeAttackTicket(), wallet.PvpTicket()};
  for (const auto& team : TeamTable::Datas()) balances.push_back(wallet.GetTeamBadge(team->id));
  Require(std::ranges::min(balances) >= 0, "a balance is negative: {}", fmt::join(balances, " "));
}

void CheckSlots() {
  std::set<std::tuple<GarageType, int, int>> taken;
  const auto take = [&taken](GarageType type, int team, int index) -> const CarSlot& {
    // One set serves cars and boxes, so a box in slot 3 of the normal page 0 collides with a car
    // there: the second emplace reports false.
    Require(taken.emplace(type, team, index).second, "two things are in slot {} of page {}", index, team);
    const CarSlot* slot = GarageUI::Find()->GetCarSlot(type, team, index);
    Require(slot && index < TQUser::Instance().GetGarageSlotCount(type, team),
            "something is in slot {} of page {}, which is not open", index, team);
    return *slot;
  };
  std::set<int> keys;
  for (const auto& car : CarManager::Instance().Cars()) {
    Require(keys.insert(car->UniqueKey).second, "two cars have the key {}", car->UniqueKey);
    const CarSlot& slot = take(car->Data->Type, car->Data->TeamID, car->SlotIndex);
    Require(slot.car() == car, "slot {} of page {} does not show its car", slot.SlotIndex, slot.TeamID);
  }
  for (const auto& box : CarBoxManager::Instance().CarBoxs()) {
    const CarSlot& slot = take(GarageType::Normal, 0, box->SlotIndex);
    // A box is recognised by elimination: the slot is filled, yet holds no car.
    Require(!slot.isEmpty() && !slot.car(), "slot {} does not show its box", slot.SlotIndex);
  }
}

void CheckTrack() {
  // Multisets ignore order but count repeats: racing cars 4 and 7 match a saved 7, 4, but not a
  // saved 4, 4, 7.
  std::multiset<int> racing;
  for (const auto& car : CarManager::Instance().Cars()) {
    if (car->Status == CarStatus::Play) racing.insert(car->UniqueKey);
  }
  const std::vector<int> saved = StorageManager::Instance().PlayCarKeys();
  Require(racing == std::multiset(saved.begin(), saved.end()), "cars [{}] race, but [{}] are saved as racing",
          fmt::join(racing, " "), fmt::join(saved, " "));
  const auto& track = TrackManager::Instance().selectTrack();
  Require(track && std::ssize(racing) <= track->TotalTrackSlotCount(), "the track has no room for {} cars",
          racing.size());
}

// Looks from memory to the save only: each car needs a record with its key and slot, while a
// surplus record passes, and so does a garage without cars.
bool AreCarsSaved() {
  const auto& cars = CarManager::Instance().Cars();
  const auto saved = JSONObject::Deserialize(Preferences::Instance().GetString(Config::SAVE_CAR_KEY)).Objects();
  return std::ranges::all_of(cars, [&saved](const auto& car) {
    return std::ranges::any_of(saved, [&car](const JSONObject& record) {
      return record.GetInt("UniqueKey") == car->UniqueKey && record.GetInt("SlotIndex") == car->SlotIndex;
    });
  });
}

/// Behind the curtain of a restore, the game in memory is no longer the saved one.
/// A restore backs up, keeps or resets each key on purpose.
void CheckSavedKeys() {
  for (const auto& [key, value] : Preferences::Instance().All()) {
    const std::size_t lists = TQUtil::ListsNaming(key).size();
    Require(lists == 1, "the saved key {} is in {} of the restore's lists, not one", key, lists);
  }
}

bool IsGarageInPlay() {
  return MainScreen::IsPresent() && Input::Instance().IsTouchEnabled() && !Stage::Instance().IsQuitting();
}

}  // namespace

void CheckPossessions(GameDriver& game) {
  CheckBalances();
  CheckSavedKeys();
  if (!IsGarageInPlay()) return;
  CheckSlots();
  CheckTrack();
  if (AreCarsSaved()) return;
  // After a wipe or a restore the old scene has one step left.
  game.Step();
  // The step may have taken the garage out of play, and then there is nothing left to compare.
  Require(!IsGarageInPlay() || AreCarsSaved(), "the cars are not saved as they stand");
}

void CheckNoProblems(const GameDriver& game) {
  const auto& problems = game.Problems();
  // The problems go in as an argument, so braces in their text are not read as format fields.
  Require(problems.empty(), "{}", fmt::join(problems, "; "));
}

}  // namespace torqlet
