#pragma once

#include <functional>
#include <optional>
#include <span>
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
/// path or request is a bad request.
///
/// A receipt is small: a member of the result that repeats the request's is not kept but taken from the repeat, whose
/// digest shows it to be the same. A player keeps the kMostOfAPlayer receipts asked for last, and a receipt asked for
/// again counts as new. A game sends each claim that waits for its answer again before it makes another, so the
/// receipts that go are of claims that no game still waits for; and one that came back all the same meets the server
/// as a request without a claim does, which pays nothing twice (docs/server.md).
namespace torqlet::server::Receipts {

/// The longest token a game may choose.
inline constexpr std::size_t kLongestToken = 64;
inline constexpr std::size_t kMostOfAPlayer = 256;

/// A request's token, and the digest of what its path reads.
struct Claim {
  std::string token;
  std::string digest;
};

/// The request's "claim", which is optional. Taken outside the transaction: it reads only the members that `reads`
/// names, a few that the path's own work reads too.
std::optional<Claim> ClaimOf(const nlohmann::json& request, std::span<const char* const> reads);

/// What `serve` gives for the request, or what it gave when first asked with the request's token, in the request's
/// own transaction, so that the receipt exists exactly when what the request changed does. A refusal keeps nothing:
/// it changed nothing, and the request asked again meets the same server.
nlohmann::json Serve(Transaction& transaction, PlayerId player, std::string_view path,
                     const std::optional<Claim>& claim, const nlohmann::json& request,
                     const std::function<nlohmann::json()>& serve);

}  // namespace torqlet::server::Receipts
