#pragma once

#include <string>
#include <vector>

#include "tools/drive/game/GameDriver.h"
#include "tools/pacing/Journal.h"

// The pace that the tables are tuned for.

namespace torqlet::pacing {

struct Verdict {
  std::string target, measured;
  bool isMet;
};

/// The most that there is to reach.
Progress Summit(const DriveOptions& options);

/// The targets of the first three minutes, of the first three hours, and of the month.
std::vector<Verdict> JudgeOpening(const Journal& journal);
std::vector<Verdict> JudgeFirstDay(const Journal& journal);
std::vector<Verdict> JudgeMonth(const Journal& journal, const Progress& summit);
/// Of a player who owns every car.
Verdict JudgeClimb(const Journal& journal, const Progress& summit);

}  // namespace torqlet::pacing
