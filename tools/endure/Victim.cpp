/*
 * Runs one life of a game that is to be killed at any moment. Each round reads the gold and the
 * cars, works out what an action will make of them, tells both through the callback, and only then
 * lets the game act. So whoever listens knows the two states between which a kill may strike. The
 * first life also arranges and backs up the state that every restore returns to, and each life
 * checks the loaded save before it plays.
 */
#include "tools/endure/Victim.h"

#include <set>

#include <fmt/format.h>

#include "data/SavedSlice.h"
#include "data/records/Car.h"
#include "data/records/Wealth.h"
#include "data/tables/PlayerLevelTable.h"
#include "framework/Config.h"
#include "game/garage/CarSlot.h"
#include "game/garage/GarageUI.h"
#include "player/garage/CarManager.h"
#include "player/progress/RecordManager.h"
#include "player/util/Backup.h"
#include "tools/endure/Dice.h"
#include "tools/endure/Invariants.h"

namespace torqlet {
namespace {

constexpr std::int64_t kFortune = 1'000'000'000;
constexpr int kBoughtKind = 1;

struct Holdings {
  static Holdings Now() {
    Holdings now{Wealth::Instance().Gold(), {}};
    for (const auto& car : CarManager::Instance().Cars()) now.kinds.insert(car->Data->id);
    return now;
  }

  std::string Line() const { return fmt::format("{} gold, cars {}", gold, fmt::join(kinds, " ")); }

  std::int64_t gold;
  std::multiset<int> kinds;
};

/// At the last level, with every car seen and no box ever due, nothing is given away and no popup opens.
void SetUp(GameDriver& game) {
  game.SkipToGarage();
  Wealth::Instance().AddGold(kFortune - Wealth::Instance().Gold());
  for (int kind = 1; kind <= Config::HIGH_NORMAL_CAR_ID; ++kind) RecordManager::Instance().CollectCar(kind, 1);
  Preferences::Instance().SetInt(Config::SAVE_PLAYER_LEVEL_KEY, PlayerLevelTable::Datas().back()->id);
  SaveTime(Config::SAVE_DROP_CAR_BOX_TIME_KEY, DateTime(9000, 1, 1));
  // Comes after the changes above, since every restore brings back what this uploads: `restored`
  // in PlayUntilKilled counts on the fortune being in it.
  TQUtil::UploadBackup({});
  game.WaitUntil([&] { return !game.IsBusy(); });
}

void CheckLoaded(GameDriver& game) {
  if (Preferences::Instance().LastRecovery() != Preferences::Recovery::None) throw Violation("the save was damaged");
  for (const auto& [key, value] : Preferences::Instance().All()) {
    if (key.ends_with(kDamagedSuffix)) throw Violation(key + " was set aside");
  }
  CheckPossessions(game);
}

void Merge(GameDriver& game, int kind) {
  const GarageUI& garage = *GarageUI::Find();
  const CarSlot* one = garage.GetCarSlot(GarageType::Normal, kind, -1, CarStatus::Wait);
  // The first slot's index goes in so that the search yields another one.
  const CarSlot* other = garage.GetCarSlot(GarageType::Normal, kind, one->SlotIndex, CarStatus::Wait);
  game.Drag(one->Object(), [other] { return Driver::Bounds(other->Object()).Centre(); });
}

void AskToRestore(GameDriver& game) {
  // Moves past the interval that must lie between two loads.
  game.DeviceClock().AdvanceSeconds(Config::CONST_DATA_LOAD_INTERVAL_SEC + 1);
  game.Open(PopupType::SettingPopup);
  game.Tap("SettingPopup.onClickLoadData");
  game.WaitForPopup(PopupType::CommonYesNoPopup);
}

}  // namespace

void PlayUntilKilled(const std::filesystem::path& folder, std::uint64_t seed, int life,
                     const std::function<void(const Intent&)>& tell) {
  constexpr int kHoursBetweenLives = 1000;
  DriveOptions options{.dataDir = folder, .seed = seed};
  // Life 3 begins 3000 hours after life 0.
  options.now = options.now + TimeSpan::FromHours(kHoursBetweenLives * life);
  if (life > 0) tell({"start"});
  GameDriver game(options);
  // The lives lie far apart, and the gold must stay as each action leaves it: no absence is paid.
  SaveTime(Config::SAVE_QUIT_TIME_KEY, DateTime::MinValue());
  if (life == 0) SetUp(game);
  game.SkipToGarage();
  CheckLoaded(game);

  const std::string restored = Holdings{kFortune, {kBoughtKind}}.Line();
  for (Dice dice(seed);;) {
    const Holdings before = Holdings::Now();
    Holdings after = before;
    const int pair = CarManager::Instance().GetValidFusionCarID();
    const bool isFull = CarManager::Instance().GetEmptySlot(GarageType::Normal, 0) < 0;
    // A full garage without a pair allows neither buying nor merging, so a restore is the only way
    // on.
    if (dice.OneIn(5) || (isFull && pair < 0)) {
      AskToRestore(game);
      tell({"restore", before.Line(), restored});
      game.Tap("CommonYesNoPopup.OnClickOK");
      game.WaitUntil([&] { return !game.IsBusy(); });
      // The restored state is in place, so a kill from here on should find nothing else.
      tell({"reload", restored, restored});
      game.WaitForScene("Title");
      game.SkipToGarage();
    } else if (pair >= 0 && (isFull || dice.OneIn(2))) {
      // Erasing by value would take every car of the kind: cars 1 1 1 must become 1 2, not 2
      // alone.
      for (int i = 0; i < 2; ++i) after.kinds.erase(after.kinds.find(pair));
      after.kinds.insert(pair + 1);
      tell({"merge", before.Line(), after.Line()});
      Merge(game, pair);
    } else {
      // Read before the tap, as the price that this purchase pays.
      after.gold -= RecordManager::Instance().CarPurchasePrice();
      after.kinds.insert(kBoughtKind);
      tell({"buy", before.Line(), after.Line()});
      game.Tap("GameUI.onClickBuyCar");
    }
  }
}

}  // namespace torqlet
