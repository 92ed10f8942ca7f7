/*
 * Carries requests to the game server and hands the replies back. Send checks the network and the
 * configuration, then _send adds the login and seals the body, and the routine GetTest posts it,
 * waits, and ends in the callback with either a failure or a decoded reply. Login, nickname signal
 * and last failed status live in one runtime record that the static accessors share. On a failed
 * transfer the warning is scheduled before the callback runs, which gives the callback its chance
 * to replace or drop it. The location query runs apart from this, without login, sealing or busy
 * indicator.
 */
#include "net/TQWWW.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/platform/Device.h"
#include "engine/platform/WebRequest.h"
#include "engine/scene/Bind.h"
#include "engine/scene/Stage.h"
#include "framework/Config.h"
#include "framework/GameCipher.h"
#include "framework/Timef.h"
#include "framework/formats/Envelope.h"
#include "framework/lang/LangPack.h"
#include "framework/resources/ResourcesManager.h"
#include "ui/AlertManager.h"
#include "ui/CommonIndicatorManager.h"

namespace torqlet {
namespace {

// The name under which the warning is scheduled. Invoke and each CancelInvoke must use the same
// one, or a callback could not stop the warning.
constexpr std::string_view kAlertCall = "AlertServerConnectError";
constexpr float kGeoIpPollSeconds = 0.1f;

// Held outside the component, so login(), NicknameReceived() and FailedStatus() work before the
// client object has been created.
struct Client {
  Ref<TQWWW> s_instance;
  TQWWW::Login login;
  Signal<const std::string&> nicknameReceived;
  int failedStatus = 0;
};

// The status is stored before the callback runs, since the callback may read it through
// FailedStatus: with 503 TransferFailureText blames a server error, with 404 it says that the game
// was refused, and with 0 that no server was reached.
void Fail(const TQWWW::Callback& callback, int status = 0) {
  Runtime::Get<Client>().failedStatus = status;
  if (callback) callback(false, JSONObject(""));
}

void TakeAccountFields(const JSONObject& reply) {
  const auto result = reply.GetJSONObject("result");
  if (!result) return;
  TQWWW::Login& login = TQWWW::login();
  // Fields are taken one by one and only where present, so a reply without a userId does not wipe
  // the known one.
  if (result->Has("userId")) login.iUserID = result->GetInt("userId");
  if (result->Has("uid")) login.UID = result->FindString("uid");
  if (result->Has("deviceToken")) login.DeviceToken = result->FindString("deviceToken");
  if (const auto nickname = result->FindString("nickName")) TQWWW::NicknameReceived().Emit(*nickname);
  // This clock also stamps the next request, as _send seals with Timef's timestamp.
  if (result->Has("timeStamp")) Timef::SetTimestamp(result->GetLong("timeStamp"));
}

}  // namespace

TQ_BIND(TQWWW);

TQWWW& TQWWW::instance() {
  CreateInstance();
  return *Runtime::Get<Client>().s_instance;
}

void TQWWW::CreateInstance() {
  Ref<TQWWW>& client = Runtime::Get<Client>().s_instance;
  // Safe to call repeatedly: a living client is kept, and the template is loaded only when there
  // is none.
  if (client) return;
  client =
      ResourcesManager::LoadTemplate(AssetBundleType::None, "TQ/TQWWW").Instantiate<TQWWW>(Stage::Instance().Root());
}

TQWWW::Login& TQWWW::login() {
  return Runtime::Get<Client>().login;
}

void TQWWW::ResetServerInstanceData() {
  login() = {};
}

Signal<const std::string&>& TQWWW::NicknameReceived() {
  return Runtime::Get<Client>().nicknameReceived;
}

int TQWWW::FailedStatus() {
  return Runtime::Get<Client>().failedStatus;
}

std::optional<JSONObject> TQWWW::ResultOf(const JSONObject& reply) {
  return reply.GetBoolean("success") ? reply.GetJSONObject("result") : std::nullopt;
}

DateTime TQWWW::ToDateTime(double timestamp) {
  // The count runs in UTC: 86400 is the start of 2 January 1970 there, which is then turned into
  // the device's local time.
  return Clock::Instance().ToLocal(DateTime::UnixEpoch().AddSeconds(timestamp));
}

void TQWWW::HandleCreated() {
  Stage::Instance().KeepAcrossScenes(Object());
}

bool TQWWW::Send(std::string_view URL, JSONObject paramData, Callback callback) {
  if (!Device::Instance().IsNetworkReachable()) {
    AlertManager::Show(AlertType::Normal, LangPack::Get("WarningNetworkConnectDesc"));
    return false;
  }
  if (!Config::USE_WWW()) {
    // Unlike the missing network above, this case does call back, and before Send returns. A false
    // result alone therefore does not tell whether the callback has run.
    Fail(callback);
    return false;
  }
  CommonIndicatorManager::Show();
  _send(URL, std::move(paramData), std::move(callback));
  return true;
}

void TQWWW::SendNotLogin(Callback callback) {
  const bool reachable = Device::Instance().IsNetworkReachable();
  // The callback is passed as a copy because it may still be needed here. With no network Send has
  // not called it, so Fail does; with the server switched off in the configuration Send already
  // has, and the reachable flag prevents a second call.
  if (!Send(Config::URL_GAME_STATUS, {}, callback) && !reachable) Fail(callback);
}

void TQWWW::GetServerTime(std::function<void(bool ok)> callback) {
  // Needs no clock code of its own: GetTest has already set Timef from the timeStamp when this
  // runs, so only its presence is checked.
  Send(Config::URL_GET_SERVER_TIME, {}, [callback = std::move(callback)](bool, const JSONObject& reply) {
    const auto result = ResultOf(reply);
    if (callback) callback(result && result->Has("timeStamp"));
  });
}

void TQWWW::GetGeoIP(TextCallback callback) {
  StartRoutine(getGeoIP(std::move(callback)));
}

void TQWWW::AlertServerConnectError() {
  CancelInvoke(kAlertCall);
  AlertManager::Show(AlertType::Warning, LangPack::Get("WarningServerConnectDesc"));
}

void TQWWW::WarnInstead(std::string_view text) {
  CancelInvoke(kAlertCall);
  AlertManager::Show(AlertType::Warning, text);
}

void TQWWW::WarnNot() {
  CancelInvoke(kAlertCall);
}

void TQWWW::_send(std::string_view URL, JSONObject paramData, Callback callback) {
  paramData.Set("game", Config::GAME_NAME);
  // An ID of -1 means no login yet and is not sent. A userId that the caller has set itself wins
  // over the login's.
  if (login().iUserID != -1 && !paramData.Has("userId")) paramData.Set("userId", login().iUserID);
  if (login().DeviceToken) paramData.Set("deviceToken", *login().DeviceToken);
  std::string body = Envelope::Seal(GameCipher(), paramData.ToString(), Timef::timestamp());
  StartRoutine(GetTest(std::string(URL), std::move(body), std::move(callback)));
}

// The text is taken by value, because the routine outlives the call that started it and a view
// could dangle.
Routine TQWWW::GetTest(std::string URL, std::string data, Callback callback) {
  WebRequest request({Config::BASE_URL() + URL, std::move(data), {{"Content-Type", "application/json"}}});
  do {
    co_await NextStep{};
  } while (!request.IsDone());
  // Hidden before the outcome is looked at, so that the failure path, which returns early, also
  // ends the indicator that Send showed.
  CommonIndicatorManager::Hide(1);

  const HttpResponse& response = request.Response();
  if (!response.error.empty()) {
    Log::Error("web.error={}", response.error);
    // Before the callback, which may word the failure itself (WarnInstead).
    Invoke(kAlertCall, 0, [this] { AlertServerConnectError(); });
    Fail(callback, response.status);
    co_return;
  }
  const JSONObject reply(Envelope::DecodeReply(GameCipher(), response.body));
  // Comes before the callback, so a request sent from inside it already carries a new userId or
  // deviceToken.
  TakeAccountFields(reply);
  if (callback) callback(true, reply);
}

Routine TQWWW::getGeoIP(TextCallback callback) {
  WebRequest request({Settings::Instance().geoIpUrl});
  do {
    co_await Seconds{kGeoIpPollSeconds};
  } while (!request.IsDone());
  const std::string text = request.Response().error.empty() ? request.Response().body : "";
  // A failed request becomes an empty text, which fails here along with answers of a single
  // character: "KR" passes, "-" does not. The callback gets the text either way.
  if (callback) callback(Utf8::Length(text) > 1, text);
}

}  // namespace torqlet
