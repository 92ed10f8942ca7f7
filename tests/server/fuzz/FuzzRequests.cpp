// A libFuzzer target for everything between the body of a request and its reply.
//
// An input is "PATH JSON". It is served as it stands and in Base64, which exercises the envelope's reader, and then
// sealed with a valid login in front, since no mutation would ever get past the signature.

#include <cstdlib>

#include "engine/core/Crypto.h"
#include "engine/core/Runtime.h"
#include "engine/core/Settings.h"
#include "server/EmbeddedServer.h"
#include "tests/server/client/BareClient.h"

namespace torqlet::server {
namespace {

class Target {
 public:
  Target() {
    m_player.LogIn(Crypto::ToHex(Crypto::RandomBytes(16)));
    m_player.common["uid"] = m_player.uid;
    m_server.Admin().AddCoupon("GO", {{ItemType::Gem, 0, 1}});
  }

  void Serve(std::string_view input) {
    const std::size_t space = std::min(input.find(' '), input.size());
    const std::string_view path = input.substr(0, space);
    std::string text(input.substr(std::min(space + 1, input.size())));
    Check(m_server.Handle(path, text));
    Check(m_server.Handle(path, Crypto::ToBase64(text)));

    if (text.starts_with('{')) {
      std::string login = m_player.common.dump();
      login.back() = text.starts_with("{}") ? ' ' : ',';
      text.replace(0, 1, login);
    }
    Check(m_server.Handle(path, m_player.Seal(text)));
  }

 private:
  /// Whatever came in, the reply is a readable result or refusal, never an internal error.
  void Check(const Response& response) const {
    const Json reply = Json::parse(m_player.Open(response.body));
    if (response.status >= 500 || !reply.contains(reply.at("success") == true ? "result" : "code")) std::abort();
  }

  Runtime m_runtime;
  EmbeddedServer m_server{":memory:", Settings()};
  BareClient m_player{[this](const auto& path, const auto& body) { return m_server.Handle(path, body); }};
};

}  // namespace
}  // namespace torqlet::server

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static torqlet::server::Target target;
  target.Serve({reinterpret_cast<const char*>(bytes), size});
  return 0;
}
