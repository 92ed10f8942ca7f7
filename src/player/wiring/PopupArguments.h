#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Enum.h"
#include "player/util/RewardResult.h"
#include "ui/popup/PopupData.h"

// The argument records of the popups that the rules open.

namespace torqlet {

class Car;
struct CarData;
struct RewardPoolData;
struct ShopData;

/// One reward: a pool's first entry, a car, or an amount of a kind, which the popup names with its icon.
struct RewardPopupData : PopupData {
  RewardPopupData(std::shared_ptr<const RewardPoolData> pool, std::string description, std::string heading,
                  bool showParticles)
      : title(std::move(heading)), desc(std::move(description)), isViewParticle(showParticles), Data(std::move(pool)) {}
  RewardPopupData(std::string description, RewardType type, int id, std::int64_t value)
      : desc(std::move(description)), kind(type), kindId(id), amount(value) {}
  RewardPopupData(std::string description, std::shared_ptr<const CarData> car, int count = 1)
      : desc(std::move(description)), carData(std::move(car)), carCount(count) {}

  /// Empty for the usual heading.
  std::string title;
  std::string desc;
  RewardType kind = RewardType::None;
  int kindId = 0;
  std::int64_t amount = 0;
  bool isViewParticle = true;
  std::shared_ptr<const CarData> carData;
  int carCount = 1;
  std::shared_ptr<const RewardPoolData> Data;
};

/// Everything that a purchase, a coupon or a mail brought, each kind once with its amount.
struct PurchaseResultPopupData : PopupData {
  PurchaseResultPopupData(std::string heading, std::vector<RewardResult> granted)
      : title(std::move(heading)), result(std::move(granted)) {}

  std::string title;
  std::vector<RewardResult> result;
  /// The line under the title; the purchase's when empty.
  std::string desc;
};

struct MergeAnimationPopupData : PopupData {
  explicit MergeAnimationPopupData(std::shared_ptr<Car> result) : car(std::move(result)) {}

  std::shared_ptr<Car> car;
};

struct RareMergeAnimationPopupData : PopupData {
  explicit RareMergeAnimationPopupData(std::shared_ptr<Car> result) : car(std::move(result)) {}

  std::shared_ptr<Car> car;
};

/// Either one of the player's cars or a kind of car.
struct CarInfoPopupData : PopupData {
  CarInfoPopupData(std::shared_ptr<torqlet::Car> car, bool showUnlock)
      : Car(std::move(car)), isViewUnlockUI(showUnlock) {}
  CarInfoPopupData(std::shared_ptr<const torqlet::CarData> row, bool showUnlock)
      : CarData(std::move(row)), isViewUnlockUI(showUnlock) {}

  std::shared_ptr<torqlet::Car> Car;
  std::shared_ptr<const torqlet::CarData> CarData;
  /// The car brought the first racer of its team.
  bool isViewUnlockUI;
};

struct PackagePopupData : PopupData {
  explicit PackagePopupData(std::shared_ptr<const ShopData> row) : shopData(std::move(row)) {}

  std::shared_ptr<const ShopData> shopData;
};

TQ_ENUM(ShopTabMenu, Package, Cash, Other, Event, Gem);

struct ShopPopupData : PopupData {
  explicit ShopPopupData(ShopTabMenu tab = ShopTabMenu::Cash) : TabMenu(tab) {}

  ShopTabMenu TabMenu;
};

}  // namespace torqlet
