/*
 * Stores coupons with their items as JSON text and lets each player redeem a code once. Add and
 * Redeem trim the code alike, so spaces around it never matter. Redeem returns the stored text as
 * it is, a string of JSON inside the reply.
 */
#include "server/services/Coupons.h"

#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"
#include "server/protocol/Refusal.h"

namespace torqlet::server::Coupons {

bool Add(Transaction& transaction, const std::string& code, const std::vector<Item>& items,
         std::optional<Timestamp> expiresAt) {
  Json list = Json::array();
  for (const Item& item : items)
    list.push_back({{"itemType", item.type}, {"itemId", item.id}, {"itemValue", item.value}});
  // An existing code is left untouched and changes no row, which gives false.
  return transaction.database.Run("INSERT OR IGNORE INTO coupons (code, items, expires_at) VALUES (?, ?, ?)",
                                  std::string(Trim(code)), Json{{"item", list}}.dump(), expiresAt) > 0;
}

Json Redeem(Call& call) {
  // Without an expiry the comparison yields NULL in SQL, which is not true, so such a coupon does
  // not expire.
  Rows coupon = call.database.Query("SELECT id, items, expires_at <= ? FROM coupons WHERE code = ?", call.now,
                                    std::string(Trim(call.fields.Text("code"))));
  if (!coupon.Next()) throw Refusal(Code::UnknownCoupon, "there is no such coupon");
  // Recorded before the expiry check, so a player who has used the coupon hears that even after it
  // expires. For an expired one the Refusal below undoes this row.
  if (!call.database.Run("INSERT OR IGNORE INTO redemptions VALUES (?, ?)", call.player, coupon.Integer(0))) {
    throw Refusal(Code::UsedCoupon, "the coupon has been used");
  }
  if (coupon.Integer(2)) throw Refusal(Code::ExpiredCoupon, "the coupon has expired");
  return {{"item", coupon.Text(1)}};
}

}  // namespace torqlet::server::Coupons
