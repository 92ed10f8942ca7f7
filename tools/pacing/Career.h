#pragma once

#include "tools/drive/game/GameDriver.h"

namespace torqlet::pacing {

class Journal;

struct Schedule {
  double firstDayMinutes = 180;
  /// Each has a sitting of a quarter of an hour in the morning, at noon and in the evening.
  int laterDays = 30;
};

/// Has the bot play a new game, which it quits after each sitting and starts again for the next.
void PlayCareer(DriveOptions options, const Schedule& schedule, Journal& journal);

/// Has a player who was given one of every rare car, and no upgrade, climb the floors for one day.
void ClimbWithEveryCar(const DriveOptions& options, Journal& journal);

}  // namespace torqlet::pacing
