#include "net/Refusals.h"

#include "engine/core/Preferences.h"
#include "engine/platform/Device.h"
#include "framework/formats/JSONObject.h"
#include "framework/formats/ReplyCode.h"
#include "framework/lang/LangPack.h"
#include "net/TQWWW.h"

namespace torqlet {
namespace {

constexpr int kFirstClientError = 400;
constexpr int kFirstServerError = 500;

}  // namespace

std::optional<std::string> ServerRefusalText(const JSONObject& reply) {
  if (reply.GetBoolean("success")) return std::nullopt;
  // These are about the server and not about what the player asked for, so every screen words them the same way.
  switch (static_cast<ReplyCode>(reply.GetInt("code"))) {
    case ReplyCode::NotLoggedIn:
      return LangPack::Get("ServerRefusedLogin");
    case ReplyCode::ServerFull:
      return LangPack::Get("ServerRefusedFull");
    case ReplyCode::TooManyNewPlayers:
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
  // A claim that could not be noted waits unsent, whatever the network.
  const std::string unanswered =
      Preferences::Instance().IsFailing() ? LangPack::Get("SaveFailedDesc") : TransferFailureText();
  const std::string why =
      ServerRefusalText(reply).value_or(reply.Has("success") ? LangPack::Get("ServerRefusedError") : unanswered);
  return why + "\n" + LangPack::Get(keptKey);
}

}  // namespace torqlet
