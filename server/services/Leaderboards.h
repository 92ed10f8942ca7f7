#pragma once

#include <cstddef>

#include "server/services/Call.h"

/// The boards on which each player's best score stays for good, and the entries that every ranking is made of.
namespace torqlet::server::Leaderboards {

/// The most entries that one reply lists.
inline constexpr std::size_t kPageSize = 100;

/// The entries from rank `first` to rank `last`, counted from 1.
Json Entries(Transaction& transaction, BoardId board, std::size_t first, std::size_t last);
/// Null for a player who is not on the board.
Json EntryOf(Transaction& transaction, BoardId board, PlayerId player);

Json Get(Call& call);
Json SubmitScore(Call& call);

}  // namespace torqlet::server::Leaderboards
