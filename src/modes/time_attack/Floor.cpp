/*
 * Keeps the records of a run on a league floor. RecordFloorStart stores the run as in progress,
 * and SettleFloor later closes it with a grade, pays for a pass and updates the best score. The
 * analytics calls stand apart from both, so the caller has to make them itself.
 */
#include "modes/time_attack/Floor.h"

#include "data/tables/RewardPoolTable.h"
#include "engine/core/Format.h"
#include "engine/core/Preferences.h"
#include "framework/Config.h"
#include "framework/analytics/AnalyticsManager.h"
#include "game/widgets/PoolEntries.h"
#include "player/progress/TimeAttackLeagueManager.h"
#include "player/util/Rewards.h"

namespace torqlet {
namespace {

constexpr float kScorePerFloor = 1000;
constexpr int kFirstFloorID = 1;
constexpr std::string_view kPlayerEvent = "timeattack_playuser";

void LogAndCountDaily(const std::string& event) {
  AnalyticsManager::LogEvent(event);
  AnalyticsManager::Instance().SetIfValid(AnalyticsDateType::Daily, event);
}

void LogPlayerOfTheDay() {
  Preferences& store = Preferences::Instance();
  const auto key = Config::SAVE_TIME_ATTACK_DAILY_FIREBASE_ENTER_KEY;
  // Compares dates without the time, so the event is logged at most once a day here. A stored date
  // that does not parse falls back to MinValue and counts as another day.
  if (Config::IsFirebaseEnabled() &&
      PinnedToNow(DateTime::Parse(store.GetString(key)).value_or(DateTime::MinValue())).Date() != DateTime::Today()) {
    AnalyticsManager::LogEvent(kPlayerEvent);
    store.SetString(key, DateTime::Now().ToString());
  }
  AnalyticsManager::Instance().SetIfValid(AnalyticsDateType::Daily, kPlayerEvent);
}

}  // namespace

bool IsTopFloor(const TimeAttackLeagueData& floor) {
  // Compares ids, so a copy of the last row is recognised too.
  return floor.id == TimeAttackLeagueTable::LastTimeAttackLeagueData()->id;
}

std::vector<RewardResult> PoolEntries(int poolID) {
  const auto pool = RewardPoolTable::GetData(poolID);
  return pool ? EntriesOf(*pool) : std::vector<RewardResult>();
}

void RecordFloorStart(const TimeAttackLeagueData& floor, const CarDeck& deck) {
  std::vector<int> kinds;
  // Keeps the ids of the car data, not the cars; each leg in the deck must hold a car.
  for (const auto& [leg, car] : deck) kinds.push_back(car->Data->id);

  auto& league = TimeAttackLeagueManager::Instance();
  league.Add(std::make_shared<TimeAttackLeagueStorage>(floor.id, CommonMissionStatus::Progress, std::move(kinds)));
  // Stamping a floor that was set up yesterday would cost the player today's reset.
  if (league.LastEnterTime().Date() >= DateTime::Today()) league.EnterTimeAttack();
}

int SettleFloor(const TimeAttackLeagueData& floor, float seconds) {
  const int grade = floor.CheckSuccessGrade(seconds);
  const bool passed = grade != TimeAttackLeagueData::kFailedGrade;
  // Recorded ahead of the early return, so that a failed run is closed as well.
  TimeAttackLeagueManager::Instance().Finish(floor.id, grade,
                                             passed ? CommonMissionStatus::Complete : CommonMissionStatus::Fail);
  if (!passed) return grade;

  // Pools add up: grade 2 pays those at 0, 1 and 2. The second bound covers a floor that lists
  // fewer pools, and an id without a pool is skipped.
  for (int i = 0; i <= grade && i < std::ssize(floor.RewardPoolIDs); ++i) {
    if (const auto pool = RewardPoolTable::GetData(floor.RewardPoolIDs[i])) TQUtil::ReceiveRewardPool(pool);
  }
  // Floor 3 with a goal of 60 seconds, run in 45, gives (1 - 0.75 + 3) * 1000 = 3250. Within that
  // goal the time adds less than a whole floor, so the floor id decides first and the speed
  // second.
  const int score =
      static_cast<int>((1 - seconds / floor.GetGoalTimeSec(0) + static_cast<float>(floor.id)) * kScorePerFloor);
  Preferences& store = Preferences::Instance();
  // Only a higher score is written; a tie leaves the stored best alone.
  if (score > store.GetInt(Config::SAVE_TIME_ATTACK_HIGH_RANK_KEY))
    store.SetInt(Config::SAVE_TIME_ATTACK_HIGH_RANK_KEY, score);
  return grade;
}

void LogFloorTried(int floorID) {
  LogAndCountDaily(Format("timeattack_stage{0}_try", floorID));
  // A try on the first floor also counts towards the day's players, on top of its own event.
  if (floorID == kFirstFloorID) LogPlayerOfTheDay();
}

void LogFloorCleared(int floorID) {
  LogAndCountDaily(Format("timeattack_stage{0}_clear", floorID));
}

}  // namespace torqlet
