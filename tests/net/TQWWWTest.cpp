/*
 * Tests the game's web client against a loopback server with canned replies. A test sends a path,
 * lets the scene run until the reply has been delivered, then compares the noted outcomes, the
 * last request as the server received it, the alert and the busy indicator. The login found in one
 * reply is kept in static state and added to later requests, so the order of sends within a test
 * matters.
 */
#include "net/TQWWW.h"

#include "engine/platform/Device.h"
#include "framework/Config.h"
#include "framework/GameCipher.h"
#include "framework/Timef.h"
#include "framework/formats/Envelope.h"
#include "framework/lang/LangPack.h"
#include "tests/loopback/LoopbackServer.h"
#include "tests/support/SceneTest.h"
#include "ui/AlertManager.h"
#include "ui/CommonIndicatorManager.h"

namespace torqlet {
namespace {

using testing::ElementsAre;

class TQWWWTest : public SceneTest {
 protected:
  // The server is a member and already listens when this body runs, so its port is known.
  TQWWWTest() { Settings::Instance().serverUrl = server.Url(); }

  /// Notes "ok" or "failed" with the reply, and whether the indicator was still up.
  TQWWW::Callback Record() {
    return [this](bool ok, const JSONObject& reply) {
      heard.push_back((ok ? "ok " : "failed ") + reply.ToString() +
                      (CommonIndicatorManager::IsShowIndicator() ? "busy" : ""));
    };
  }

  void Send(std::string_view path, JSONObject parameters = {}) {
    EXPECT_TRUE(TQWWW::instance().Send(path, std::move(parameters), Record()));
    // Checked before the wait, because the indicator must go up at the call and not with the
    // reply.
    EXPECT_TRUE(CommonIndicatorManager::IsShowIndicator());
    Wait(0.1);
  }

  // Opens the envelope with the game's own key, so it also proves that the request was signed.
  std::string LastRequest() const { return Envelope::Open(cipher, server.Requests().back().body.value()).value(); }

  const Aes cipher = GameCipher();
  const std::string login =
      R"({"result":{"userId":7,"uid":"u","deviceToken":"secret","nickName":"Ada","timeStamp":5000}})";
  const std::map<std::string, HttpResponse> replies{
      {"/login", {.body = Envelope::Seal(cipher, login, 1)}},
      {"/list", {.body = R"({"result":[{"userId":9}]})"}},
      {"/refuse", {.body = R"({"success":false})"}},
      {"/broken", {.status = 500}},
      {"/cut", {.body = Envelope::Seal(cipher, login, 1).substr(0, 100)}},
      {"/html", {.body = "<html>Bad gateway"}},
      {"/deep", {.body = std::string(1'000'000, '[')}},
      {"/where", {.body = "KR"}},
      {"/user/getCurrentTime", {.body = R"({"success":true,"result":{"timeStamp":86400000}})"}},
  };
  // Declared after the replies, so the server is gone before the map that its handler reads. The
  // map is keyed by path and query together.
  LoopbackServer server{[this](const HttpRequest& request) { return replies.at(request.url); }};
  std::vector<std::string> heard;
};

TEST_F(TQWWWTest, TheLoginOfAReplyGoesIntoLaterRequests) {
  std::string nickname;
  TQWWW::NicknameReceived().Connect([&](const std::string& name) { nickname = name; });
  Send("/login", {{"udid", "abc"}});
  EXPECT_EQ(LastRequest(), R"({"udid":"abc","game":"torqlet"})");
  EXPECT_THAT(server.Requests().back().headers, testing::Contains(testing::Pair("Content-Type", "application/json")));
  EXPECT_THAT(heard, ElementsAre("ok " + login));
  EXPECT_EQ(nickname, "Ada");
  // The server clock runs on from the 5000 in the reply, hence the tolerance.
  EXPECT_NEAR(Timef::timestamp(), 5000, 100);

  // A userId given by the caller wins over the login's 7; only the missing deviceToken is added.
  Send("/list", {{"userId", 3}});
  EXPECT_EQ(LastRequest(), R"({"userId":3,"game":"torqlet","deviceToken":"secret"})");
  Send("/list");
  // The list reply contained userId 9, but an entry in a list is not taken for a login, so 7 is
  // still sent.
  EXPECT_EQ(LastRequest(), R"({"game":"torqlet","userId":7,"deviceToken":"secret"})");
  TQWWW::ResetServerInstanceData();
  Send("/list");
  EXPECT_EQ(LastRequest(), R"({"game":"torqlet"})");
}

TEST_F(TQWWWTest, WithoutANetworkOnlyTheStatusRequestCallsBack) {
  Device::Instance().forcedReachability = false;
  // A refused send returns false and raises the alert instead of calling back. The status request
  // does call back, which lets its caller go on.
  EXPECT_FALSE(TQWWW::instance().Send("/login", {}, Record()));
  EXPECT_EQ(AlertManager::Shown(), LangPack::Get("WarningNetworkConnectDesc"));
  EXPECT_THAT(heard, ElementsAre());
  TQWWW::instance().SendNotLogin(Record());
  EXPECT_THAT(heard, ElementsAre("failed "));
}

TEST_F(TQWWWTest, WithTheSwitchOffEveryRequestFailsAtOnceAndSilently) {
  Config::SetUseWww(false);
  // The callbacks run within the calls, so no wait is needed. Unlike a missing network, the switch
  // raises no alert.
  EXPECT_FALSE(TQWWW::instance().Send("/login", {}, Record()));
  TQWWW::instance().SendNotLogin(Record());
  EXPECT_THAT(heard, ElementsAre("failed ", "failed "));
  EXPECT_FALSE(AlertManager::Shown());
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(TQWWWTest, ATransportErrorFreesTheIndicatorAndWarns) {
  Send("/broken");
  EXPECT_EQ(AlertManager::Shown(), "서버와 연결 상태를 확인해주세요.");
  // Shorter than the 0.1 seconds that Send waits, so the silent request fails in time to be noted.
  Web::Instance().silenceLimit = std::chrono::milliseconds(50);
  Send(LoopbackServer::kSilentPath);
  Settings::Instance().serverUrl = LoopbackServer::kDeadUrl;
  Send("/login");
  // A status of 500, a silent server and a refused connection end alike. None is marked "busy", so
  // the indicator was down before each callback.
  EXPECT_THAT(heard, ElementsAre("failed ", "failed ", "failed "));
}

TEST_F(TQWWWTest, RefusalsAndUnreadableRepliesAreLeftToTheCaller) {
  for (const char* path : {"/refuse", "/cut", "/html", "/deep"}) Send(path);
  // "ok" speaks of the transfer alone. A refusal is passed on as received, and a reply that cannot
  // be read gives an empty object, so the caller has to look into the reply.
  EXPECT_THAT(heard, ElementsAre(R"(ok {"success":false})", "ok ", "ok ", "ok "));
  EXPECT_FALSE(AlertManager::Shown());
}

TEST_F(TQWWWTest, RequestsRunSideBySideAndOutliveTheScene) {
  WriteAsset("scenes/Next.xml", "<object/>");
  // Sent without waiting, so it is still under way when the scene changes and the second request
  // starts. Its callback therefore finds the indicator up; the last one finds it down.
  TQWWW::instance().Send("/cut", {}, Record());
  Stage::Instance().LoadScene("Next");
  Send("/cut");
  EXPECT_THAT(heard, ElementsAre("ok busy", "ok "));
}

TEST_F(TQWWWTest, AsksForTheTimeAndThePlace) {
  Settings::Instance().geoIpUrl = server.Url("/where");
  TQWWW::instance().GetServerTime([this](bool ok) { heard.push_back(ok ? Timef::time().ToString() : "failed"); });
  TQWWW::instance().GetGeoIP([this](bool ok, const std::string& text) { heard.push_back(ok ? text : "failed"); });
  Wait(0.2);
  // 86400000 milliseconds are exactly one day after the epoch. The place is handed over as plain
  // text, and it comes from an address of its own.
  EXPECT_THAT(heard, ElementsAre("1970-01-02 00:00:00", "KR"));
}

}  // namespace
}  // namespace torqlet
