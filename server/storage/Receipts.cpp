#include "server/storage/Receipts.h"

#include <nlohmann/json.hpp>

namespace torqlet::server::Receipts {

std::optional<std::string> TokenOf(const Fields& fields) {
  if (!fields.Has("claim")) return std::nullopt;
  return fields.Text("claim", kLongestToken);
}

std::optional<nlohmann::json> Find(Transaction& transaction, PlayerId player, const std::string& token) {
  Rows rows = transaction.database.Query("SELECT result FROM receipts WHERE player = ? AND token = ?", player, token);
  if (!rows.Next()) return std::nullopt;
  return nlohmann::json::parse(rows.Text(0));
}

void Keep(Transaction& transaction, PlayerId player, const std::string& token, const nlohmann::json& result) {
  transaction.database.Run("INSERT OR REPLACE INTO receipts VALUES (?, ?, ?, ?)", player, token, result.dump(),
                           transaction.now);
}

}  // namespace torqlet::server::Receipts
