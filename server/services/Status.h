#pragma once

#include "server/Administration.h"
#include "server/services/Call.h"

/// The game's status and the server's time.
namespace torqlet::server::Status {

GameStatus Read(Transaction& transaction);
void Write(Transaction& transaction, const GameStatus& status);

Json Get(Call& call);
Json GetCurrentTime(Call& call);

}  // namespace torqlet::server::Status
