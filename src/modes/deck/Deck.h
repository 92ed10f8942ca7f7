#pragma once

#include <memory>
#include <vector>

#include "data/records/PvpDeck.h"

// The rules of a relay deck that need no screen. A leg may hold no car.

namespace torqlet {

/// The cars that a race asks for.
inline constexpr int kDeckSize = 3;

/// The player's rare cars of that team as a picker lists them: one of each kind (of the special team the one with the
/// best stat grade), by racer and then by grade.
std::vector<std::shared_ptr<Car>> PickableCars(int teamID);
/// Gives the buff to the deck's cars of its team, and takes any earlier one from the others.
void ShareTeamBuff(const CarDeck& deck, const std::shared_ptr<TeamBuff>& buff);

namespace TQUtil {

/// The buff of the first team that has two or more of its racers in the deck; at the player's level if `my`, else at 0.
std::shared_ptr<TeamBuff> CreateTeamBuf(const CarDeck& deck, bool my);

}  // namespace TQUtil
}  // namespace torqlet
