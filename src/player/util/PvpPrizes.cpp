/*
 * Works out the special team's badges for a finished match, and pays them into Wealth as one sum
 * of match badges and streak bonus.
 */
#include "player/util/PvpPrizes.h"

#include <algorithm>

#include "data/records/Wealth.h"
#include "data/tables/ConfigTable.h"
#include "framework/Config.h"

namespace torqlet {

int PvpMatchBadges(bool win) {
  const auto& config = ConfigTable::Get();
  return win ? config.PvpRewardNightmareTeamBadgeWin : config.PvpRewardNightmareTeamBadgeLose;
}

int PvpStreakBadges(int winningStreak) {
  const auto& config = ConfigTable::Get();
  // With a cap of 5 and 10 badges a step, 3 wins pay 2 * 10 = 20, and 9 wins count as 5 and pay
  // 40.
  const int counted = std::min(winningStreak, config.PvpMaxWinningStreakRewardCount);
  return counted > 1 ? (counted - 1) * config.PvpWinningStreakRewardBadge : 0;
}

void PayPvpBadges(bool win, int winningStreak) {
  // The streak counts only on a win; after a loss the argument is ignored.
  const int badges = PvpMatchBadges(win) + (win ? PvpStreakBadges(winningStreak) : 0);
  Wealth::Instance().AddTeamBadge(Config::CONST_NIGHTMARE_TEAM_ID, badges);
}

}  // namespace torqlet
