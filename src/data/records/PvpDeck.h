#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "data/records/Car.h"

namespace torqlet {

/// The cars of a relay, by deck slot.
using CarDeck = std::map<int, std::shared_ptr<Car>>;

/// A deck as players leave it on the server for others to race against.
struct PvpDeck {
  CarDeck Cars;
  std::shared_ptr<torqlet::TeamBuff> TeamBuff;
};

namespace TQUtil {

/// Reads a deck's text. It comes from another player, so anything malformed gives a deck without cars, and so does a
/// row that this game does not know.
PvpDeck DeserializePvpInfoB(std::string_view s, bool isEnemy);

}  // namespace TQUtil

}  // namespace torqlet
