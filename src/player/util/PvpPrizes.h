#pragma once

namespace torqlet {

// The badges of the special team that a match pays.

int PvpMatchBadges(bool win);
/// The bonus for that many wins in a row: none for the first, and then growing up to a cap.
int PvpStreakBadges(int winningStreak);

void PayPvpBadges(bool win, int winningStreak);

}  // namespace torqlet
