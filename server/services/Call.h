#pragma once

#include <string_view>

#include "server/protocol/Fields.h"
#include "server/services/NewPlayerQuota.h"
#include "server/storage/Store.h"

namespace torqlet::server {

/// One request being served, inside its transaction. A handler returns the reply's "result" or throws a Refusal.
///
/// The game takes "userId", "uid", "deviceToken" and "nickName" at the top level of any result as its own, so whatever
/// describes another player goes one level down.
struct Call : Transaction {
  Fields fields;
  const Dice& dice;
  NewPlayerQuota& newPlayers;
  /// The machine that sent the request; empty for the game's own process.
  std::string_view host;
  /// Who is asking; 0 on the paths that need no login.
  PlayerId player = 0;
};

}  // namespace torqlet::server
