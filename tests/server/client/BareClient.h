#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "framework/formats/Aes.h"
#include "server/Types.h"

namespace torqlet::server {

using Json = nlohmann::json;
using Transport = std::function<Response(const std::string& path, const std::string& body)>;

/// One player who speaks the wire format directly, with the default cipher and none of the game around it.
class BareClient {
 public:
  explicit BareClient(Transport transport);

  void LogIn(const std::string& deviceId);

  /// The whole reply. `members` are laid over the common ones, and a null removes one.
  Json Send(const std::string& path, const Json& members = Json::object());
  /// The reply's "result"; throws for a refusal.
  Json Ask(const std::string& path, const Json& members = Json::object());
  /// The "code" of the refusal, or 0 when the request is carried out.
  int RefusalOf(const std::string& path, const Json& members = Json::object());

  /// Starts a match and reports its end.
  Json Race(bool won);

  std::string Seal(const std::string& text) const;
  /// The text inside a reply; throws when it is not a signed envelope.
  std::string Open(const std::string& body) const;
  /// The body that Send would post.
  std::string Body(const Json& members = Json::object()) const;
  /// The body of the common members and `members`, more of them in JSON text, which may be more than a Json holds.
  std::string BodyWith(std::string_view members) const;

  Transport transport;
  Json common{{"game", "torqlet"}};
  std::string uid;

 private:
  Aes m_cipher;
};

}  // namespace torqlet::server
