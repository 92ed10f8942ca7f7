#pragma once

#include <string>

#include "server/services/Call.h"

/// Players, their login, nickname and backup. The device identifier and the token are stored only as hashes.
namespace torqlet::server::Accounts {

/// The player whose "userId" and "deviceToken" the request carries; a Refusal when they do not match.
PlayerId Authenticate(Call& call);

/// Refuses a nickname that is not allowed, or that looks the same as someone else's (see Nickname::Key).
void Rename(Transaction& transaction, PlayerId player, const std::string& nickname);

Json GuestLogin(Call& call);
Json GetName(Call& call);
Json SetName(Call& call);
Json GetInfo(Call& call);
Json DataBackup(Call& call);
Json DataRestore(Call& call);

}  // namespace torqlet::server::Accounts
