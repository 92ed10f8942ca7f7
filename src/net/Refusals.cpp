#include "net/Refusals.h"

#include "engine/platform/Device.h"
#include "framework/formats/JSONObject.h"
#include "framework/lang/LangPack.h"
#include "net/TQWWW.h"

namespace torqlet {
namespace {

constexpr int kFirstClientError = 400;
constexpr int kFirstServerError = 500;

}  // namespace

std::optional<std::string> ServerRefusalText(const JSONObject& reply) {
  if (reply.GetBoolean("success")) return std::nullopt;
  switch (reply.GetInt("code")) {
    case ServerCode::NotLoggedIn:
      return LangPack::Get("ServerRefusedLogin");
    case ServerCode::ServerFull:
      return LangPack::Get("ServerRefusedFull");
    case ServerCode::TooManyNewPlayers:
      return LangPack::Get("ServerRefusedNewPlayers");
    default:
      return std::nullopt;
  }
}

std::string TransferFailureText() {
  if (!Device::Instance().IsNetworkReachable()) return LangPack::Get("WarningNetworkConnectDesc");
  const int status = TQWWW::FailedStatus();
  if (status >= kFirstServerError) return LangPack::Get("ServerRefusedError");
  if (status >= kFirstClientError) return LangPack::Get("ServerRefusedGame");
  return LangPack::Get("WarningServerConnectDesc");
}

std::string KeptClaimText(const JSONObject& reply, std::string_view keptKey) {
  const std::string why = ServerRefusalText(reply).value_or(reply.Has("success") ? LangPack::Get("ServerRefusedError")
                                                                                 : TransferFailureText());
  return why + "\n" + LangPack::Get(keptKey);
}

}  // namespace torqlet
