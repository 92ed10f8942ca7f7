/*
 * Works out what one lap pays, gold first and badges second. Gold is summed, raised by the team
 * and skill rates, doubled while the double gold buff runs and raised once more in standby mode. A
 * random draw then decides on badges; a lap that loses it returns early with `badges` empty, which
 * the finish line takes as nothing to add or show.
 */
#include "game/race/LapPayout.h"

#include <cmath>

#include "data/Numbers.h"
#include "data/records/Car.h"
#include "data/records/Track.h"
#include "engine/core/Random.h"
#include "player/user/TQUser.h"
#include "player/wiring/StandbyModeManager.h"

namespace torqlet {
namespace {

constexpr float kHomeTeamBadgeFactor = 1.2f;

// A factor of 1 or less leaves the amount as it is, so a negative bonus cannot lower a payout.
// Fractions are dropped: 7 at 1.2 gives 8.
int Raised(int amount, float factor) {
  return factor > 1 ? FloorToInt(factor * static_cast<float>(amount)) : amount;
}

int WithStandbyBonus(int amount, const Car& car) {
  if (!StandbyModeManager::Instance().IsStandbyMode()) return amount;
  // The upgrade value is the whole factor here, not an addition to 1, and fractions round up.
  return TruncateToInt(std::ceil(car.UpgradeValue(SkillType::StandbyModeRewardRateUp) * static_cast<float>(amount)));
}

/// The last team is special: no lap wins its badges.
int DrawTeam() {
  const auto& teams = TeamTable::Datas();
  return teams.at(Random::Range(0, static_cast<int>(teams.size()) - 1))->id;
}

}  // namespace

LapPayout LapPayout::Draw(const Car& car, const Track& track, LapBonus bonus) {
  LapPayout payout;
  const int battery = TruncateToInt(car.UpgradeValue(SkillType::Battery));
  int gold = SaturatedInt(std::int64_t{car.Gold()} + track.GoldValue + battery);
  // The rates are added before multiplying: a team rate of 0.5 with a bonus of 3 pays 4.5 times,
  // not 1.5 times 4.
  gold = Raised(gold, 1 + car.TeamSkillRate(SkillType::TeamIncreaseGold) + bonus.gold);
  if (TQUser::Instance().isDoubleGoldBuff()) gold = SaturatedSum(gold, gold);
  payout.gold = WithStandbyBonus(gold, car);

  const TrackData& row = *track.Data;
  if (Random::Value() >= row.BaseGainTeamBadgeRate) return payout;
  int badges = track.TeamBadgeValue;
  payout.badgeTeamID = row.TeamID;
  if (row.TrackBuffType == TrackBuffType::AllRandom) {
    payout.badgeTeamID = DrawTeam();
  } else if (car.Data->TeamID == row.TeamID) {
    // Floored here and again below, so the order shows: 9 badges become 10, then 15 at a further
    // 1.5, where one step would give 16.
    badges = Raised(badges, kHomeTeamBadgeFactor);
  }
  badges = Raised(badges, 1 + car.TeamSkillRate(SkillType::TeamIncreaseTeamBadge) + bonus.badges);
  payout.badges = WithStandbyBonus(badges, car);
  return payout;
}

}  // namespace torqlet
