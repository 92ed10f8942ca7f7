#include "server/storage/Receipts.h"

#include <nlohmann/json.hpp>

#include "engine/core/Crypto.h"
#include "server/protocol/Refusal.h"

namespace torqlet::server::Receipts {
namespace {

/// The members that say who asks and how, rather than what is asked; a request sent again after a new login differs
/// in them only.
constexpr const char* kNotAsked[] = {"game", "userId", "deviceToken", "claim"};

/// What the request asks, in a form that does not depend on the order of its members.
std::string DigestOf(const nlohmann::json& request) {
  nlohmann::json asked = request;
  for (const char* name : kNotAsked) asked.erase(name);
  return Crypto::ToHex(Crypto::Sha256(asked.dump()));
}

struct Receipt {
  std::string path;
  /// None for a receipt kept before receipts named their request.
  std::optional<std::string> digest;
  nlohmann::json result;
};

/// A receipt is kept as `{"path", "digest", "result"}`. Those kept before were the bare result of a coupon, which has
/// an "item", or of a message.
Receipt Read(const std::string& text) {
  nlohmann::json kept = nlohmann::json::parse(text);
  if (!kept.contains("path")) return {kept.contains("item") ? "/user/coupon" : "/message/receive", {}, kept};
  return {kept["path"], kept["digest"].get<std::string>(), kept["result"]};
}

}  // namespace

std::optional<std::string> TokenOf(const Fields& fields) {
  if (!fields.Has("claim")) return std::nullopt;
  return fields.Text("claim", kLongestToken);
}

nlohmann::json Serve(Transaction& transaction, PlayerId player, std::string_view path, const nlohmann::json& request,
                     const std::function<nlohmann::json()>& serve) {
  const std::optional<std::string> token = TokenOf(Fields(request));
  if (!token) return serve();
  const std::string digest = DigestOf(request);
  Rows rows = transaction.database.Query("SELECT result FROM receipts WHERE player = ? AND token = ?", player, *token);
  if (rows.Next()) {
    const Receipt receipt = Read(rows.Text(0));
    if (receipt.path != path || (receipt.digest && receipt.digest != digest)) {
      throw Refusal(Code::BadRequest, "that claim was made with another request");
    }
    return receipt.result;
  }
  nlohmann::json result = serve();
  const nlohmann::json kept{{"path", path}, {"digest", digest}, {"result", result}};
  transaction.database.Run("INSERT INTO receipts VALUES (?, ?, ?, ?)", player, *token, kept.dump(), transaction.now);
  return result;
}

}  // namespace torqlet::server::Receipts
