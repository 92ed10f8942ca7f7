/*
 * Runs the game's client against the real server program in a process of its own, over TLS. The
 * fixture makes a certificate, starts the process on a new database and points the client's
 * settings at its address. Tests then send requests through Send, which reports a failed transfer
 * as nothing, or through Ask, which also demands success and unwraps the result. Login state is
 * kept in the client between requests, so the order of calls within a test matters.
 */
#include "engine/core/Settings.h"
#include "framework/Config.h"
#include "net/TQWWW.h"
#include "tests/server/client/HttpTransport.h"
#include "tests/server/client/ServerProcess.h"
#include "tests/support/SceneTest.h"

namespace torqlet {
namespace {

/// The game's own client against the real torqlet-server, over TLS.
class StandaloneServerTest : public SceneTest {
 protected:
  StandaloneServerTest() {
    // The files must exist before the process is started with their paths, and the address can be
    // read only from the started process.
    server::MakeTestCertificate(certificate, folder / "key.pem");
    process.emplace(database, std::vector<std::string>{"--cert", certificate, "--key", folder / "key.pem"});
    Settings::Instance().serverUrl = process->url;
  }

  /// Nothing when the transfer fails.
  std::optional<JSONObject> Send(std::string_view path, JSONObject members = {}) {
    // Kept apart from the reply: a failed transfer must still call back, and only a missing
    // callback is an error here.
    bool answered = false;
    std::optional<JSONObject> reply;
    TQWWW::instance().Send(path, std::move(members), [&](bool ok, const JSONObject& received) {
      answered = true;
      if (ok) reply = received;
    });
    Wait(0.1);
    EXPECT_TRUE(answered) << path;
    return reply;
  }

  /// The "result" of a request that must succeed.
  JSONObject Ask(std::string_view path, JSONObject members = {}) {
    // Without a reply value() throws and ends the test, whereas a refusal is noted and the test
    // goes on. A result that is absent or is a list becomes an empty object.
    const JSONObject reply = Send(path, std::move(members)).value();
    EXPECT_TRUE(reply.GetBoolean("success")) << path << " " << reply.ToString();
    return reply.GetJSONObject("result").value_or(JSONObject());
  }

  DataFolder folder;
  std::string database = folder / "server.db";
  std::string certificate = folder / "cert.pem";
  // Optional so that it can start after the certificate is made, and last so that it is destroyed
  // before the folder holding its database.
  std::optional<server::ServerProcess> process;
};

TEST_F(StandaloneServerTest, TheClientUsesEveryPlayerPathAndStaysItself) {
  using namespace Config;
  // The client has to trust this certificate before the first request, or the handshake fails.
  Settings::Instance().caFile = certificate;
  server::RunCommand({server::ServerProgram(), "coupon", "--db", database, "--code", "GO", "--item", "Gem:5"});
  std::set<std::string> nicknames;
  // Declared after the set so that it ends first, as the handler writes into the set.
  const Lifetime listening;
  TQWWW::NicknameReceived().Connect(listening, [&](const std::string& name) { nicknames.insert(name); });

  EXPECT_EQ(Ask(URL_GAME_STATUS).GetString("androidNewVersion"), CURRENT_GAME_VERSION);
  // Has to come before the player's own requests, which carry the identity received here. The copy
  // taken next is compared at the end of the test.
  Ask(URL_GUEST_LOGIN, {{"udid", "a device"}, {"devicePlatform", "android"}});
  const TQWWW::Login login = TQWWW::login();
  Ask(URL_GET_NICKNAME);
  Ask(URL_SET_NICKNAME, {{"nickName", "번개🚗"}});
  EXPECT_GT(Ask(URL_GET_SERVER_TIME).GetLong("timeStamp"), 0);

  // The spaces make the backup large, and it must come back unchanged, to the last one.
  const std::string backup = R"({"SAVE_CAR_KEY":"[{\"ID\":1}]"})" + std::string(100'000, ' ');
  Ask(URL_DATA_BACKUP, {{"data", backup}});
  EXPECT_EQ(Ask(URL_DATA_LOAD).GetString("data"), backup);
  // Uses Send because this result is a list, which Ask would turn into an empty object. The new
  // player already has a message waiting.
  const JSONObject gift = Send(URL_MESSAGE_GET).value().GetJSONList("result").value().at(0);
  Ask(URL_MESSAGE_RECEIVE, {{"messageId", JsonList{gift.GetInt("id")}}, {"isDel", true}});
  // The item arrives as JSON text inside a string, so it is parsed a second time; Gem:5 shows up
  // as an itemValue of 5.
  const JSONObject coupon(Ask(URL_COUPON, {{"code", "GO"}}).GetString("item"));
  EXPECT_EQ(coupon.GetJSONList("item").value().at(0).GetInt("itemValue"), 5);

  Ask(URL_LEADERBOARD_SUBMIT, {{"leaderboardId", 1}, {"score", JsonList{3250.0}}});
  const JSONObject board =
      Ask(URL_LEADERBOARD_GET, {{"leaderboardId", 1}, {"rankRangeMin", 1}, {"rankRangeMax", 100}, {"uid", *login.UID}});
  EXPECT_EQ(board.GetJSONObject("userInfo").value().GetDoubleList("score"), std::vector{3250.0});

  EXPECT_TRUE(Ask(URL_SET_PVPINFO, {{"pvpInfo", R"({"Cars":{}})"}}).Has("pvpInfo"));
  const JSONObject search =
      Ask(URL_FIND_ENEMY, {{"minScore", 0}, {"maxScore", 2000}, {"listCount", 1}, {"data", false}});
  const JSONObject enemy = search.GetJSONList("enemys").value().at(0);
  // Asking for the opponent directly must give the same data as the search did.
  EXPECT_EQ(Ask(URL_GET_PVPINFO, {{"uid", enemy.GetString("uid")}}).GetString("pvpInfo"), enemy.GetString("pvpInfo"));
  EXPECT_EQ(Ask(URL_PVP_START).GetInt("ok"), 1);
  // One win makes a streak of 1, and the score read back below is 1100.
  EXPECT_EQ(Ask(URL_PVP_RESULT, {{"result", 1}}).GetInt("winningStreak"), 1);
  EXPECT_TRUE(Ask(URL_PVP_RANKING).Has("myRanking"));
  EXPECT_EQ(Ask(URL_GET_USERINFO, {{"data", false}, {"pvpInfo", false}}).GetInt("score"), 1100);

  // Replies about the opponent carry another uid, which must not replace the player's own login.
  // The set of names likewise holds nothing but the chosen nickname.
  EXPECT_EQ(TQWWW::login().iUserID, login.iUserID);
  EXPECT_EQ(TQWWW::login().UID, login.UID);
  EXPECT_THAT(nicknames, testing::ElementsAre("번개🚗"));
}

// The client first trusts an unrelated certificate, then has no file set at all. Both times the
// transfer must fail, and Send still checks that the callback came.
TEST_F(StandaloneServerTest, TheClientRefusesACertificateItDoesNotTrust) {
  server::MakeTestCertificate(folder / "other.pem", folder / "other.key");
  Settings::Instance().caFile = folder / "other.pem";
  EXPECT_FALSE(Send(Config::URL_GAME_STATUS));
  Settings::Instance().caFile.clear();
  EXPECT_FALSE(Send(Config::URL_GAME_STATUS));
}

}  // namespace
}  // namespace torqlet
