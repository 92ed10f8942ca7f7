#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/Item.h"
#include "server/services/Call.h"

/// Codes that each player may redeem once. Letter case and surrounding spaces do not matter.
namespace torqlet::server::Coupons {

/// False when the code exists already.
bool Add(Transaction& transaction, const std::string& code, const std::vector<Item>& items,
         std::optional<Timestamp> expiresAt);

Json Redeem(Call& call);

}  // namespace torqlet::server::Coupons
