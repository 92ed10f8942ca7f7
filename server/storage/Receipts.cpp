#include "server/storage/Receipts.h"

#include <nlohmann/json.hpp>

#include "engine/core/Crypto.h"
#include "server/protocol/Refusal.h"

namespace torqlet::server::Receipts {
namespace {

struct Receipt {
  std::string path;
  /// None for a receipt kept before receipts named their request.
  std::optional<std::string> digest;
  nlohmann::json result;
};

/// A receipt is kept as `{"path", "digest", "result"}`, and "same": the members of the result that are the request's.
/// Those kept before were the bare result of a coupon, which has an "item", or of a message.
Receipt Read(const std::string& text, const nlohmann::json& request) {
  nlohmann::json kept = nlohmann::json::parse(text);
  if (!kept.contains("path")) return {kept.contains("item") ? "/user/coupon" : "/message/receive", {}, kept};
  Receipt receipt{kept["path"], kept["digest"].get<std::string>(), kept["result"]};
  for (const auto& name : kept.value("same", nlohmann::json::array())) {
    const std::string& member = name.get_ref<const std::string&>();
    if (request.contains(member)) receipt.result[member] = request[member];
  }
  return receipt;
}

/// The result as it is kept: without what the request holds already.
nlohmann::json Kept(std::string_view path, const std::string& digest, const nlohmann::json& request,
                    const nlohmann::json& result) {
  nlohmann::json kept{{"path", path}, {"digest", digest}, {"result", result}};
  if (!result.is_object()) return kept;
  nlohmann::json same = nlohmann::json::array();
  for (const auto& [name, value] : result.items()) {
    const auto asked = request.find(name);
    if (asked != request.end() && *asked == value) same.push_back(name);
  }
  for (const auto& name : same) kept["result"].erase(name.get_ref<const std::string&>());
  if (!same.empty()) kept["same"] = std::move(same);
  return kept;
}

}  // namespace

std::optional<Claim> ClaimOf(const nlohmann::json& request, std::span<const char* const> reads) {
  const Fields fields(request);
  if (!fields.Has("claim")) return std::nullopt;
  const std::string& token = fields.Text("claim", kLongestToken);
  // What the request asks, in a form that does not depend on the order of its members. It leaves out what says who
  // asks and how, so that a request sent again after a new login is the same, and whatever the path does not read.
  nlohmann::json asked = nlohmann::json::object();
  for (const char* name : reads) {
    if (!name) continue;
    if (const auto member = request.find(name); member != request.end()) asked[name] = *member;
  }
  return Claim{token, Crypto::ToHex(Crypto::Sha256(asked.dump()))};
}

nlohmann::json Serve(Transaction& transaction, PlayerId player, std::string_view path,
                     const std::optional<Claim>& claim, const nlohmann::json& request,
                     const std::function<nlohmann::json()>& serve) {
  if (!claim) return serve();
  Database& database = transaction.database;
  std::optional<std::string> found;
  if (Rows rows = database.Query("SELECT result FROM receipts WHERE player = ? AND token = ?", player, claim->token);
      rows.Next()) {
    found = rows.Text(0);
  }
  if (found) {
    const Receipt receipt = Read(*found, request);
    if (receipt.path != path || (receipt.digest && receipt.digest != claim->digest)) {
      throw Refusal(Code::BadRequest, "that claim was made with another request");
    }
    // The game that asks again still waits for the answer.
    database.Run("UPDATE receipts SET given_at = ? WHERE player = ? AND token = ?", transaction.now, player,
                 claim->token);
    return receipt.result;
  }
  nlohmann::json result = serve();
  database.Run("INSERT INTO receipts VALUES (?, ?, ?, ?)", player, claim->token,
               Kept(path, claim->digest, request, result).dump(), transaction.now);
  database.Run(
      "DELETE FROM receipts WHERE player = ? AND token NOT IN "
      "(SELECT token FROM receipts WHERE player = ? ORDER BY given_at DESC LIMIT ?)",
      player, player, static_cast<std::int64_t>(kMostOfAPlayer));
  return result;
}

}  // namespace torqlet::server::Receipts
