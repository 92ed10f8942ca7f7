#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "server/Types.h"
#include "server/protocol/Fields.h"
#include "server/storage/Store.h"

/// The results of requests that a game named with a token of its own, its "claim". A reply can be lost after its
/// transaction has committed, and the request then arrives again: the transport sends it again by itself when a reused
/// connection closes before the reply, and the game sends it again after a kill. Asked again with the same token, the
/// server gives the same result and changes nothing, so the game learns the outcome, and pays for it, exactly once.
/// A receipt answers only the player, the path and the request it was kept for; a token that comes back with another
/// request is a bad request. It is kept for good: a game may be closed after a lost reply and started again a year
/// later, and one small row for each claim costs little.
namespace torqlet::server::Receipts {

/// The longest token a game may choose.
inline constexpr std::size_t kLongestToken = 64;

/// The request's "claim", which is optional.
std::optional<std::string> TokenOf(const Fields& fields);

/// What `serve` gives for the request, or what it gave when first asked with the request's token, in the request's
/// own transaction, so that the receipt exists exactly when what the request changed does. A refusal keeps nothing:
/// it changed nothing, and the request asked again meets the same server.
nlohmann::json Serve(Transaction& transaction, PlayerId player, std::string_view path, const nlohmann::json& request,
                     const std::function<nlohmann::json()>& serve);

}  // namespace torqlet::server::Receipts
