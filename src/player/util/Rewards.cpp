/*
 * Grants single rewards and opens reward pools. ReceiveReward passes one reward on to the manager
 * or wealth record that keeps its kind. ReceiveRewardPool runs a PoolOpening, whose Open draws,
 * shares out or grants the entries, depending on the pool's provide type. What is granted goes
 * through Grant, which calls ReceiveReward and adds the amount to the results. Items in a Normal
 * pool call Open again on the same object, one level deeper, so their contents join the same sums.
 */
#include "player/util/Rewards.h"

#include <algorithm>
#include <cmath>

#include "data/Numbers.h"
#include "data/WeightedPick.h"
#include "data/records/Car.h"
#include "data/records/Wealth.h"
#include "data/tables/CarBoxTable.h"
#include "data/tables/CarTable.h"
#include "data/tables/ItemTable.h"
#include "data/tables/RewardPoolTable.h"
#include "data/tables/TeamTable.h"
#include "engine/core/Random.h"
#include "engine/scene/Stage.h"
#include "player/garage/CarBoxManager.h"
#include "player/garage/CarManager.h"
#include "player/garage/TrackManager.h"
#include "player/user/TQUser.h"
#include "player/wiring/MainScreen.h"

namespace torqlet::TQUtil {
namespace {

/// Cars, boxes and slots are granted one by one; a wild amount in a server message must not hang the game.
constexpr int kMaxRepeats = 1000;
/// Ends the opening of an item whose pool holds the item itself.
constexpr int kMaxItemDepth = 8;
/// The parts of a `UnifiedRandom` entry's rate that it is sure of and that are dealt out by chance.
constexpr float kSureShare = 0.8f;
constexpr float kDealtShare = 0.2f;

// Tells whether the id names a row in the table of its kind. Kinds without a table here pass with
// any id, so an id of 0 is fine for gold or diamonds.
bool HasRow(RewardType type, int id) {
  switch (type) {
    case RewardType::Car:
      return CarTable::GetData(id) != nullptr;
    case RewardType::CarBox:
      return CarBoxTable::GetData(id) != nullptr;
    case RewardType::TeamBadge:
      return TeamTable::GetData(id) != nullptr;
    default:
      return true;
  }
}

template <class Grant>
void Repeat(int times, Grant grant) {
  // A value of 5000 makes 1000 grants, and a negative one makes none.
  for (int i = 0; i < std::min(times, kMaxRepeats); ++i) grant();
}

/// A reward names no team, so a rare slot goes to the smallest rare garage.
void GrantGarageSlot(GarageType type) {
  auto& user = TQUser::Instance();
  const auto& counts = user.GarageRareSlotCounts();
  // Among equally small garages the first one wins. With no rare garage at all the iterator is the
  // end, which must not be dereferenced, so team 0 is used.
  const auto smallest = std::ranges::min_element(counts, {}, [](const auto& team) { return team.second; });
  user.AddGarageSlot(type, smallest == counts.end() ? 0 : smallest->first, true);
}

void GrantCar(int id, int fixedStatGrade) {
  const auto car = CarManager::Instance().AddCar(id, -1, true, fixedStatGrade);
  // The car is drawn only if AddCar returned one and the player is in the main scene; in other
  // scenes it is granted without an entrance.
  if (car && TQUser::Instance().Scene == Scene::Game) MainScreen::Instance().ShowNewCar(car);
}

/// One opening of a pool, with the pools of the items inside it.
class PoolOpening {
 public:
  void Open(const std::shared_ptr<const RewardPoolData>& pool, int count, int extraCount, int depth) {
    // The outermost pool has depth 0, so pools at depths 0 to 8 are opened and one at depth 9
    // grants nothing. That ends a chain of items whose pools lead back to themselves.
    if (!pool || pool->RewardTypes.empty() || depth > kMaxItemDepth) return;
    switch (pool->rewardProvideType) {
      case RewardProvideType::Random:
        for (int i = 0; i < count; ++i) DrawOne(*pool);
        break;
      case RewardProvideType::UnifiedRandom:
        // The product is taken in 64 bits and clamped afterwards, since count times value can
        // exceed an int.
        ShareOut(*pool, SaturatedInt(extraCount + std::int64_t{count} * ElementOrZero(pool->RewardValues, 0)));
        break;
      case RewardProvideType::Normal:
        // A Normal pool grants its entries once, whatever the count; only the depth matters to it,
        // for the items inside.
        GrantAll(*pool, depth);
        break;
      case RewardProvideType::None:
        break;
    }
  }

  std::vector<RewardResult> results;

 private:
  void DrawOne(const RewardPoolData& pool) {
    const std::optional<int> entry = WeightedIndex(pool.RewardRates);
    // No entry may come back from the draw, and the rates may be a longer list than the types, so
    // the index is checked before it is used.
    if (!entry || *entry >= std::ssize(pool.RewardTypes)) return;
    // The list of grades may be shorter than that of the entries; a car without one gets no fixed
    // grade.
    const int grade = *entry < std::ssize(pool.FixedStatGrades) ? pool.FixedStatGrades[*entry] : Car::kNoGrade;
    Grant(pool, *entry, ElementOrZero(pool.RewardValues, *entry), grade);
  }

  // Gives each entry 80% of its rate and deals the remaining 20% of all rates out at random. The
  // weights still add up to the sum of the rates, apart from rounding. With rates 0.5 and 0.5 both
  // start at 0.4 and 0.2 is dealt; if the first draws 0.25 of it, the weights become 0.45 and
  // 0.55.
  static std::vector<float> DrawWeights(const RewardPoolData& pool) {
    std::vector<float> weights;
    float dealt = 0;
    for (int i = 0; i < std::ssize(pool.RewardTypes); ++i) {
      const float rate = ElementOrZero(pool.RewardRates, i);
      weights.push_back(rate * kSureShare);
      dealt += rate * kDealtShare;
    }
    float left = 1;
    for (float& weight : weights) {
      // The last entry takes all that is left, so that nothing of the dealt part is lost.
      const float part = left * (&weight == &weights.back() ? 1 : Random::Value());
      weight += dealt * part;
      left -= part;
    }
    return weights;
  }

  void ShareOut(const RewardPoolData& pool, int total) {
    const std::vector<float> weights = DrawWeights(pool);
    std::int64_t given = 0;
    for (int i = 0; i < std::ssize(weights); ++i) {
      // Rounding down keeps the earlier entries from taking more than their weight, and leaves the
      // remainder to the last one.
      const auto share = static_cast<std::int64_t>(std::floor(weights[i] * static_cast<float>(total)));
      const bool isLast = i + 1 == std::ssize(weights);
      // The last entry makes up what rounding lost. For a total of 10 and weights 0.45 and 0.55,
      // the first gets 4 and the last gets 6, not 5. If the rates add up to more than 1, total -
      // given can fall below its own share, and the share counts.
      Grant(pool, i, SaturatedInt(isLast ? std::max(share, total - given) : share));
      given += share;
    }
  }

  void GrantAll(const RewardPoolData& pool, int depth) {
    for (int i = 0; i < std::ssize(pool.RewardTypes); ++i) {
      const int value = ElementOrZero(pool.RewardValues, i);
      if (pool.RewardTypes[i] != RewardType::Item) {
        Grant(pool, i, value);
      } else if (const auto item = ItemTable::GetData(ElementOrZero(pool.RewardIDs, i))) {
        // For an item the value is the number of openings, passed on as the count of its own pool.
        // An item without a row is skipped.
        Open(RewardPoolTable::GetData(item->RewardPoolID), value, 0, depth + 1);
      }
    }
  }

  void Grant(const RewardPoolData& pool, int entry, int amount, int fixedStatGrade = Car::kNoGrade) {
    const RewardType type = pool.RewardTypes[entry];
    const int id = ElementOrZero(pool.RewardIDs, entry);
    // ReceiveReward would drop such a reward silently; checking here as well keeps it out of the
    // results.
    if (!HasRow(type, id)) return;
    ReceiveReward(type, id, amount, fixedStatGrade);

    const auto same = std::ranges::find_if(results, [&](auto& r) { return r.RewardType == type && r.ID == id; });
    if (same == results.end()) {
      results.emplace_back(type, id, amount);
    } else {
      // Repeated draws of one type and id are summed in the place where they first appeared, so 50
      // gold and then 30 gold give one result of 80.
      same->Value = SaturatedSum(same->Value, amount);
    }
  }
};

}  // namespace

void ReceiveReward(RewardType type, int id, int value, int fixedStatGrade) {
  if (value <= 0 || !HasRow(type, id)) return;
  switch (type) {
    case RewardType::TrackSlot:
      return Repeat(value, [id] { TrackManager::Instance().AddTrackSlot(id, true); });
    case RewardType::GarageSlot:
      Repeat(value, [id] { GrantGarageSlot(static_cast<GarageType>(id)); });
      // Sent once after the loop, when all the slots are in place, not once for each slot.
      return Broadcast("ChangeGarageSlot");
    case RewardType::Diamond:
      return Wealth::Instance().AddDiamond(value);
    case RewardType::Gold:
      return Wealth::Instance().AddGold(value);
    case RewardType::CarBox:
      return Repeat(value,
                    [id] { CarBoxManager::Instance().AddCarBox(CarBoxTable::GetData(id), GarageType::Normal, -1); });
    case RewardType::Car:
      return Repeat(value, [=] { GrantCar(id, fixedStatGrade); });
    case RewardType::TeamBadge:
      return Wealth::Instance().AddTeamBadge(id, value);
    case RewardType::TimeAttackTicket:
      return Wealth::Instance().AddTimeAttackTicket(value);
    case RewardType::Gem:
      return Wealth::Instance().AddGem(value);
    default:
      return;
  }
}

void ReceiveReward(const RewardResult& reward) {
  ReceiveReward(reward.RewardType, reward.ID, reward.Value);
}

std::vector<RewardResult> ReceiveRewardPool(const std::shared_ptr<const RewardPoolData>& pool, int count,
                                            int extraCount) {
  PoolOpening opening;
  opening.Open(pool, count, extraCount, 0);
  // The results are a member of the local object, so a plain return would copy them.
  return std::move(opening.results);
}

}  // namespace torqlet::TQUtil
