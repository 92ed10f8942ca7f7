#pragma once

#include <vector>

#include "data/records/PvpDeck.h"
#include "data/tables/TimeAttackLeagueTable.h"
#include "player/util/RewardResult.h"

// The bookkeeping of a run on one floor of the league.

namespace torqlet {

/// The ghost drives at this grade's pace.
inline constexpr int kBestGrade = 2;
/// The row of the "Faq" table that explains the time attack.
inline constexpr int kTimeAttackHelpID = 14;

bool IsTopFloor(const TimeAttackLeagueData& floor);
/// What that reward pool lists; nothing when there is no such pool.
std::vector<RewardResult> PoolEntries(int poolID);

void RecordFloorStart(const TimeAttackLeagueData& floor, const CarDeck& deck);
/// Grades the time and records the result; a pass also pays the pools up to its grade and may raise the best score, in
/// which any result on a higher floor beats every result on a lower one. Returns the grade.
int SettleFloor(const TimeAttackLeagueData& floor, float seconds);

void LogFloorTried(int floorID);
void LogFloorCleared(int floorID);

}  // namespace torqlet
