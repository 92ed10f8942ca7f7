#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "server/Types.h"
#include "server/protocol/Fields.h"
#include "server/storage/Store.h"

/// The results of claims that a game named with a token of its own. A reply can be lost after its transaction has
/// committed; the game then asks again with the same token and is given the same result, so it can grant what it was
/// given exactly once. A receipt belongs to the player who made the claim and is kept for good: a game may be closed
/// after a lost reply and started again a year later, and one small row for each gift claimed costs little.
namespace torqlet::server::Receipts {

/// The longest token a game may choose.
inline constexpr std::size_t kLongestToken = 64;

/// The request's "claim", which is optional.
std::optional<std::string> TokenOf(const Fields& fields);
/// The result given to that player for that token, if any.
std::optional<nlohmann::json> Find(Transaction& transaction, PlayerId player, const std::string& token);
/// Within the claim's own transaction, so that the receipt exists exactly when the claim does.
void Keep(Transaction& transaction, PlayerId player, const std::string& token, const nlohmann::json& result);

}  // namespace torqlet::server::Receipts
