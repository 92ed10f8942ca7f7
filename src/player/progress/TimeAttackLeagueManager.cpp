/*
 * Keeps one result per floor in memory and writes the whole list back after a change. Results from
 * loading and from Add both pass through Store, which holds each floor id once; Finish updates a
 * stored result in place. A check on a later day empties the list and moves the entry time on. The
 * locked cars are a derived set that changes only in CalculateValidCars and Reset, so
 * CalculateValidCars has to run again before ValidCar knows of a newly completed floor.
 */
#include "player/progress/TimeAttackLeagueManager.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>

#include "data/Numbers.h"
#include "data/SavedSlice.h"
#include "data/records/Wealth.h"
#include "engine/core/Preferences.h"
#include "framework/Config.h"

namespace torqlet {

std::vector<std::shared_ptr<TimeAttackLeagueStorage>> TimeAttackLeagueManager::ReadSavedLeague(SavedGame& from) {
  std::vector<std::shared_ptr<TimeAttackLeagueStorage>> floors;
  from.List(Config::SAVE_TIME_ATTACK_LEAGUE_KEY, [&](const JSONObject& entry) {
    auto floor = std::make_shared<TimeAttackLeagueStorage>(entry);
    if (floor->isMended) from.KeepMended(Config::SAVE_TIME_ATTACK_LEAGUE_KEY, "a floor with a mended grade");
    floors.push_back(std::move(floor));
  });
  return floors;
}

void TimeAttackLeagueManager::LoadTimeAttackData() {
  m_timeAttacks.clear();
  // Store folds repeats: of two saved entries for floor 3, the later one wins.
  for (auto& floor : ReadSavedLeague(SavedGame::Store())) Store(std::move(floor));
}

void TimeAttackLeagueManager::LoadLastEnterTime() {
  constexpr std::string_view kKey = Config::SVAE_TIME_ATTACK_LEAGUT_LAST_ENTER_TIME_KEY;
  m_lastEnterTime.Load();
  if (Preferences::Instance().HasKey(kKey)) CheckReset();
}

void TimeAttackLeagueManager::SaveTimeAttackData() const {
  SaveList(Config::SAVE_TIME_ATTACK_LEAGUE_KEY, m_timeAttacks);
}

void TimeAttackLeagueManager::SaveLastEnterTime() const {
  m_lastEnterTime.Save();
}

void TimeAttackLeagueManager::EnterTimeAttack() {
  m_lastEnterTime.SetNow();
}

void TimeAttackLeagueManager::CheckReset() {
  // Calendar days count, not hours: an entry at 23:59 is reset at 00:01, while one at 00:01 lasts
  // until midnight.
  if (m_lastEnterTime.Get().Date() >= DateTime::Today()) return;
  Reset();
  // Moves the entry to today; otherwise the next check today would wipe the results gained since.
  EnterTimeAttack();
  Wealth::Instance().ClearTicketResetCount();
}

void TimeAttackLeagueManager::Reset() {
  m_unvalidCarIds.clear();
  m_timeAttacks.clear();
  SaveTimeAttackData();
}

void TimeAttackLeagueManager::Store(std::shared_ptr<TimeAttackLeagueStorage> record) {
  // Needs a non-null record. A known floor keeps its place in the list, a new one gets a slot at
  // the end.
  const auto earlier = std::ranges::find(m_timeAttacks, record->id, &TimeAttackLeagueStorage::id);
  (earlier != m_timeAttacks.end() ? *earlier : m_timeAttacks.emplace_back()) = std::move(record);
}

void TimeAttackLeagueManager::Add(std::shared_ptr<TimeAttackLeagueStorage> record) {
  if (record) Store(std::move(record));
  SaveTimeAttackData();
}

void TimeAttackLeagueManager::Finish(int floorId, int grade, CommonMissionStatus status) {
  const auto record = std::ranges::find(m_timeAttacks, floorId, &TimeAttackLeagueStorage::id);
  if (record == m_timeAttacks.end()) return;
  (*record)->Finish(grade, status);
  SaveTimeAttackData();
}

void TimeAttackLeagueManager::CalculateValidCars() {
  m_unvalidCarIds.clear();
  for (const auto& record : m_timeAttacks) {
    if (record->Status != CommonMissionStatus::Complete) continue;
    m_unvalidCarIds.insert(record->UserCarIds.begin(), record->UserCarIds.end());
  }
}

int TimeAttackLeagueManager::GetCompleteLastFloorID() const {
  int last = 0;
  for (const auto& record : m_timeAttacks) {
    // The highest id counts, not the latest entry, and gaps do not matter: floors 1 and 3 complete
    // give 3.
    if (record->Status == CommonMissionStatus::Complete) last = std::max(last, record->id);
  }
  return last;
}

TimeAttackLeagueTable::RowPtr TimeAttackLeagueManager::GetCompleteLastFloorData() const {
  return TimeAttackLeagueTable::GetData(GetCompleteLastFloorID());
}

TimeAttackLeagueTable::RowPtr TimeAttackLeagueManager::GetProgressFloorData() const {
  // Widened first, so that adding 1 cannot overflow an int. With no floor complete this asks for
  // floor 1.
  return TimeAttackLeagueTable::GetData(SaturatedInt(std::int64_t{GetCompleteLastFloorID()} + 1));
}

}  // namespace torqlet
