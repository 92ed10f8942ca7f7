#include "player/util/Rewards.h"

#include <algorithm>
#include <cmath>

#include "data/records/Wealth.h"
#include "data/tables/CarBoxTable.h"
#include "data/tables/CarTable.h"
#include "data/tables/ItemTable.h"
#include "data/tables/RewardPoolTable.h"
#include "data/tables/TeamTable.h"
#include "engine/core/Random.h"
#include "engine/scene/Stage.h"
#include "player/CarBoxManager.h"
#include "player/CarManager.h"
#include "player/MainScreen.h"
#include "player/TQUser.h"
#include "player/TrackManager.h"
#include "data/Numbers.h"

namespace torqlet::TQUtil {
namespace {

/// Cars, boxes and slots are granted one by one; a wild amount in a server message must not hang the game.
constexpr int kMaxRepeats = 1000;
/// Ends the opening of an item whose pool holds the item itself.
constexpr int kMaxItemDepth = 8;
/// The parts of a `UnifiedRandom` entry's rate that it is sure of and that are dealt out by chance.
constexpr float kSureShare = 0.8f;
constexpr float kDealtShare = 0.2f;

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
  for (int i = 0; i < std::min(times, kMaxRepeats); ++i) grant();
}

/// A reward names no team, so a rare slot goes to the smallest rare garage.
void GrantGarageSlot(GarageType type) {
  auto& user = TQUser::Instance();
  const auto& counts = user.GarageRareSlotCounts();
  const auto smallest = std::ranges::min_element(counts, {}, [](const auto& team) { return team.second; });
  user.AddGarageSlot(type, smallest == counts.end() ? 0 : smallest->first, true);
}

void GrantCar(int id, int fixedStatGrade) {
  const auto car = CarManager::Instance().AddCar(id, -1, true, fixedStatGrade);
  if (car && TQUser::Instance().Scene == Scene::Game) MainScreen::Instance().ShowNewCar(car);
}

template <class T>
T At(const std::vector<T>& list, std::size_t index, T fallback) {
  return index < list.size() ? list[index] : fallback;
}

/// One opening of a pool, with the pools of the items inside it.
class PoolOpening {
 public:
  void Open(const std::shared_ptr<const RewardPoolData>& pool, int count, int extraCount, int depth) {
    if (!pool || pool->RewardTypes.empty() || depth > kMaxItemDepth) return;
    switch (pool->rewardProvideType) {
      case RewardProvideType::Random:
        for (int i = 0; i < count; ++i) DrawOne(*pool);
        break;
      case RewardProvideType::UnifiedRandom:
        ShareOut(*pool, SaturatedInt(extraCount + std::int64_t{count} * At(pool->RewardValues, 0, 0)));
        break;
      case RewardProvideType::Normal:
        GrantAll(*pool, depth);
        break;
      case RewardProvideType::None:
        break;
    }
  }

  std::vector<RewardResult> results;

 private:
  void DrawOne(const RewardPoolData& pool) {
    float draw = Random::Value();
    for (std::size_t i = 0; i < pool.RewardTypes.size(); ++i) {
      const float rate = At(pool.RewardRates, i, 0.f);
      if (draw < rate) return Grant(pool, i, At(pool.RewardValues, i, 0), At(pool.FixedStatGrades, i, -1));
      draw -= rate;
    }
  }

  static std::vector<float> DrawWeights(const RewardPoolData& pool) {
    std::vector<float> weights;
    float dealt = 0;
    for (std::size_t i = 0; i < pool.RewardTypes.size(); ++i) {
      const float rate = At(pool.RewardRates, i, 0.f);
      weights.push_back(rate * kSureShare);
      dealt += rate * kDealtShare;
    }
    float left = 1;
    for (float& weight : weights) {
      const float part = left * (&weight == &weights.back() ? 1 : Random::Value());
      weight += dealt * part;
      left -= part;
    }
    return weights;
  }

  void ShareOut(const RewardPoolData& pool, int total) {
    const std::vector<float> weights = DrawWeights(pool);
    std::int64_t given = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
      const auto share = static_cast<std::int64_t>(std::floor(weights[i] * static_cast<float>(total)));
      const bool isLast = i + 1 == weights.size();
      Grant(pool, i, SaturatedInt(isLast ? std::max(share, total - given) : share));
      given += share;
    }
  }

  void GrantAll(const RewardPoolData& pool, int depth) {
    for (std::size_t i = 0; i < pool.RewardTypes.size(); ++i) {
      const int value = At(pool.RewardValues, i, 0);
      if (pool.RewardTypes[i] != RewardType::Item) {
        Grant(pool, i, value);
      } else if (const auto item = ItemTable::GetData(At(pool.RewardIDs, i, 0))) {
        Open(RewardPoolTable::GetData(item->RewardPoolID), value, 0, depth + 1);
      }
    }
  }

  void Grant(const RewardPoolData& pool, std::size_t entry, int amount, int fixedStatGrade = -1) {
    const RewardType type = pool.RewardTypes[entry];
    const int id = At(pool.RewardIDs, entry, 0);
    if (!HasRow(type, id)) return;
    ReceiveReward(type, id, amount, fixedStatGrade);

    const auto same = std::ranges::find_if(results, [&](auto& r) { return r.RewardType == type && r.ID == id; });
    if (same == results.end()) {
      results.emplace_back(type, id, amount);
    } else {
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
      return Broadcast("ChangeGarageSlot");
    case RewardType::Diamond:
      return Wealth::Instance().AddDiamond(value);
    case RewardType::Gold:
      return Wealth::Instance().AddGold(value);
    case RewardType::CarBox:
      return Repeat(value, [id] { CarBoxManager::Instance().AddCarBox(CarBoxTable::GetData(id), GarageType::Normal, -1); });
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
  return std::move(opening.results);
}

}  // namespace torqlet::TQUtil
