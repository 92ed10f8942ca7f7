#include <SQLiteCpp/Database.h>
#include <arpa/inet.h>
#include <sys/socket.h>

#include <csignal>
#include <future>
#include <list>

#include <fmt/format.h>

#include "engine/core/Assets.h"
#include "framework/formats/UserLabel.h"
#include "tests/server/ServerTest.h"
#include "tests/server/client/HttpTransport.h"
#include "tests/server/client/ServerProcess.h"

namespace torqlet::server {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// A connection that sends exactly what the test says, when it says so. It waits a few seconds at most for a reply.
class RawConnection {
 public:
  /// `from` is a local address; any of 127.0.0.0/8 stands for another host.
  explicit RawConnection(int port, const char* from = "127.0.0.1") {
    const timeval patience{5, 0};
    setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    sockaddr_in local{AF_INET, 0, {}};
    inet_pton(AF_INET, from, &local.sin_addr);
    EXPECT_EQ(bind(m_socket, reinterpret_cast<const sockaddr*>(&local), sizeof local), 0);
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  }
  ~RawConnection() { close(m_socket); }

  void Send(std::string_view bytes) const { send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

  /// Everything up to the end of a reply's headers, or of the connection.
  std::string ReadHead() const {
    std::string head;
    for (char c = 0; !head.ends_with("\r\n\r\n") && recv(m_socket, &c, 1, 0) == 1;) head += c;
    return head;
  }

 private:
  int m_socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
};

class StandaloneTest : public testing::Test {
 protected:
  BareClient Join(const std::string& device) const {
    BareClient client(HttpTransport(server->url));
    client.LogIn(device);
    return client;
  }

  CommandResult Run(std::vector<std::string> words) const {
    words.insert(words.begin(), ServerProgram());
    words.insert(words.end(), {"--db", file});
    return RunCommand(words);
  }

  DataFolder folder;
  std::string file = folder / "server.db";
  std::optional<ServerProcess> server{std::in_place, file};
};

TEST_F(StandaloneTest, TheSubcommandsActOnARunningServer) {
  BareClient ann = Join("ann");
  EXPECT_EQ(Run({"mail", "--to", UserLabel("ann"), "--text", "Hi", "--item", "TeamBadge:3:20"}).status, 0);
  EXPECT_EQ(Run({"coupon", "--code", "GO", "--item", "Gem:5", "--item", "Gold:9"}).status, 0);
  EXPECT_EQ(Run({"status", "--maintenance", "Soon"}).status, 0);
  EXPECT_EQ(Run({"status", "--lowest-version", "2.0.0"}).output, "lowest version: 2.0.0\nmaintenance: Soon\n");

  EXPECT_EQ(ann.Ask("/message/getMessage").at(1)["itemId"], 3);
  EXPECT_EQ(Json::parse(ann.Ask("/user/coupon", {{"code", "GO"}})["item"].get<std::string>())["item"].size(), 2u);
  EXPECT_EQ(ann.Ask("/game/status")["maintenance"], true);
  EXPECT_EQ(Run({"status", "--open"}).status, 0);
  EXPECT_EQ(ann.Ask("/game/status")["maintenance"], false);
}

TEST_F(StandaloneTest, AMistakenCommandFailsAndSaysWhy) {
  const std::pair<std::vector<std::string>, const char*> mistakes[] = {
      {{"mail", "--to", "Nobody", "--text", "Hi", "--item", "Gem:1"}, "No player"},
      {{"mail", "--text", "Hi", "--item", "Gem:1"}, "--to"},
      {{"coupon", "--code", "X", "--item", "Cake:1"}, "not an item"},
      {{"coupon", "--code", "X", "--item", "Car:1"}, "valid id"},
      {{"serve", "--listen", "127.0.0.1:" + std::to_string(server->port)}, "in use"},
      {{"serve", "--listen", "0", "--cert", "missing.pem", "--key", "missing.key"}, "missing.pem"},
  };
  for (const auto& [words, complaint] : mistakes) {
    const CommandResult result = Run(words);
    EXPECT_GT(result.status, 0);
    EXPECT_THAT(result.output, HasSubstr(complaint));
  }
}

TEST_F(StandaloneTest, ServingOtherMachinesWithThePublicSecretsIsWarnedOf) {
  WriteFileAtomically(folder / "own.json", R"({"cipher_passphrase": "our own", "cipher_salt": "and our salt"})");
  const std::string defaults = ProgramFolder() / "assets/settings.json", own = folder / "own.json";
  const std::tuple<const char*, std::string, bool> cases[] = {
      {"0.0.0.0", defaults, true},
      {"0.0.0.0", own, false},
      {"127.0.0.1", defaults, false},
  };
  for (const auto& [host, settings, warned] : cases) {
    // The running server holds the port, so each stops after the warning, if any.
    const std::string address = fmt::format("{}:{}", host, server->port);
    const CommandResult result = Run({"serve", "--listen", address, "--settings", settings});
    EXPECT_THAT(result.output, HasSubstr("in use")) << address;
    EXPECT_EQ(result.output.find("public defaults") != result.output.npos, warned) << address << " " << settings;
  }
}

TEST_F(StandaloneTest, ComputerOpponentsAreUploadedOnlyWhereThatWasAllowed) {
  const Json upload =
      Json::parse(R"({"npcs": [{"uid": "PvpNpc__99", "nickName": "Ninety9", "score": 5, "pvpInfo": "d"}]})");
  EXPECT_THAT(Join("ann").RefusalOf("/pvp/createNPC", upload), Is(Code::Forbidden));
  EXPECT_THAT(Join("ann").RefusalOf("/pvp/deleteNPC", {{"uid", "PvpNpc__0"}}), Is(Code::Forbidden));
  server.emplace(file, std::vector<std::string>{"--allow-npc-upload"});
  EXPECT_EQ(Join("ann").RefusalOf("/pvp/createNPC", upload), 0);
}

TEST_F(StandaloneTest, IdleSlowAndOversizedRequestsHoldUpNobody) {
  std::list<RawConnection> loiterers;
  for (int i = 0; i < 60; ++i) {
    loiterers.emplace_back(server->port, i < 30 ? "127.0.0.3" : "127.0.0.4");
    if (i % 2) loiterers.back().Send("POST /game/status HTTP/1.1\r\nContent-Length: 500\r\n\r\nslow");
  }
  BareClient ann = Join("ann");
  EXPECT_EQ(ann.transport("/user/dataBackup", std::string(3'000'000, 'A')).status, 413);

  for (const std::string& request : {"POST /game/status HTTP/1.1\r\nEndless: " + std::string(2'000'000, 'x'),
                                     std::string("POST /game/status HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n"),
                                     std::string("POST /game/status HTTP/1.1\r\nTransfer-Encoding: chunked\r\n"
                                                 "Content-Length: 40\r\n\r\n"),
                                     std::string("GET / HTTP/1.1\r\n\r\n")}) {
    const RawConnection connection(server->port);
    connection.Send(request);
    EXPECT_THAT(connection.ReadHead(), StartsWith("HTTP/1.1 4")) << request.substr(0, 50);
  }
  EXPECT_EQ(Join("ann").Ask("/pvp/start")["ok"], 1);
}

TEST_F(StandaloneTest, OfSimultaneousClaimsOneWinsAndWhatWasAcknowledgedSurvivesAKill) {
  const BareClient ann = Join("ann");
  BareClient(ann).Ask("/pvp/start");
  std::vector<std::future<int>> claims;
  for (int i = 0; i < 8; ++i) {
    claims.push_back(std::async(std::launch::async, [&, twin = ann]() mutable {
      twin.transport = HttpTransport(server->url);
      return twin.RefusalOf("/pvp/result", {{"result", 1}});
    }));
  }
  int accepted = 0;
  for (auto& claim : claims) accepted += claim.get() == 0;
  EXPECT_EQ(accepted, 1);

  server->Signal(SIGKILL);
  server.emplace(file);
  EXPECT_EQ(Join("ann").Ask("/user/info")["score"], 1100);
}

// A connection that closes before its reply makes the transport send the same bytes again, after the commit.
TEST_F(StandaloneTest, ARequestThatArrivesTwiceWithItsTokenIsAnsweredAsTheFirstTime) {
  ASSERT_EQ(Run({"coupon", "--code", "VROOM", "--item", "Gem:20"}).status, 0);
  BareClient ann = Join("ann");
  const int message = ann.Ask("/message/getMessage").at(0)["id"];
  const Transport again = HttpTransport(server->url);
  const struct {
    std::string path;
    Json members;
  } kChanges[] = {
      {"/pvp/start", {}},
      {"/pvp/result", {{"result", 1}}},
      {"/user/coupon", {{"code", "VROOM"}}},
      {"/message/receive", {{"messageId", {message}}, {"isDel", true}}},
      {"/user/setName", {{"nickName", "Ann"}}},
      {"/user/dataBackup", {{"data", "saved"}}},
      {"/leaderboard/submitScore", {{"leaderboardId", 3}, {"score", {12.5}}}},
      {"/user/setPvpInfo", {{"pvpInfo", "{}"}}},
  };
  for (const auto& [path, members] : kChanges) {
    Json claimed = members;
    claimed["claim"] = "token of " + path;
    const std::string body = ann.Body(claimed);
    const Json first = Json::parse(ann.Open(ann.transport(path, body).body));
    EXPECT_EQ(first["success"], true) << path << first;
    EXPECT_EQ(Json::parse(ann.Open(again(path, body).body)), first) << path;
  }
  EXPECT_EQ(ann.Ask("/user/info")["score"], 1100) << "one win";
  EXPECT_THAT(ann.RefusalOf("/pvp/result", {{"result", 1}}), Is(Code::NoMatchStarted)) << "without a token, as before";
}

TEST_F(StandaloneTest, AClaimMadeOnOnePathIsABadRequestOnAnother) {
  BareClient ann = Join("ann");
  EXPECT_EQ(ann.Ask("/pvp/start", {{"claim", "one"}})["ok"], 1);
  // The same token, with what these paths read asked alike (nothing) or otherwise.
  for (const auto& [path, members] : {std::pair<std::string, Json>{"/user/dataBackup", Json::object()},
                                      {"/pvp/result", {{"result", 1}}},
                                      {"/user/setName", {{"nickName", "Ann"}}}}) {
    Json claimed = members;
    claimed["claim"] = "one";
    EXPECT_THAT(ann.RefusalOf(path, claimed), Is(Code::BadRequest)) << path;
  }
  // A member that the path does not read is no part of what it asks.
  EXPECT_EQ(ann.Ask("/pvp/start", {{"claim", "one"}, {"x", "y"}})["ok"], 1);
  EXPECT_THAT(ann.RefusalOf("/user/dataRestore"), Is(Code::NotFound)) << "nothing was backed up";
}

TEST_F(StandaloneTest, APlayerKeepsOnlySoManySmallReceiptsAndNoClaimPaysTwice) {
  BareClient ann = Join("ann");
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(Run({"mail", "--to", UserLabel("ann"), "--text", "Hi", "--item", "Gem:5"}).status, 0);
  }
  const Json messages = ann.Ask("/message/getMessage");
  const Json gift{{"messageId", {messages.at(0)["id"]}}, {"isDel", false}, {"claim", "gift"}};
  ann.Ask("/message/receive", gift);
  const Json kept{{"messageId", {messages.at(1)["id"]}}, {"isDel", false}, {"claim", "kept"}};
  ann.Ask("/message/receive", kept);
  const std::string deck(16 * 1024 - 8, 'd');
  for (int i = 0; i < 600; ++i) {
    const Json claimed{{"pvpInfo", deck + std::to_string(i)}, {"claim", fmt::format("deck {}", i)}};
    ASSERT_EQ(ann.Ask("/user/setPvpInfo", claimed)["pvpInfo"], deck + std::to_string(i));
    // A claim that its game sends again is one that the game may still ask for.
    if (i % 100 == 0) {
      EXPECT_EQ(ann.RefusalOf("/message/receive", kept), 0) << i;
    }
  }
  // The latest repeat is answered as the first time, the deck too.
  EXPECT_EQ(ann.Ask("/user/setPvpInfo", {{"pvpInfo", deck + "599"}, {"claim", "deck 599"}})["pvpInfo"], deck + "599");
  EXPECT_EQ(ann.RefusalOf("/message/receive", kept), 0);
  // Long gone, the gift's receipt: sent again, the claim is ended without a second payment.
  EXPECT_THAT(ann.RefusalOf("/message/receive", gift), Is(Code::NotFound));
  EXPECT_EQ(ann.Ask("/message/getMessage").at(0)["accepted"], true);

  SQLite::Database database(file);
  const auto count = database.execAndGet("SELECT count(*) FROM receipts").getInt64();
  const auto bytes = database.execAndGet("SELECT total(length(result)) FROM receipts").getDouble();
  EXPECT_LE(count, 300);
  EXPECT_LT(bytes, 64 * 1024) << count << " receipts";
}

TEST_F(StandaloneTest, SigtermLetsARequestUnderWayFinish) {
  const std::string body = Join("ann").Body({{"data", "last words"}});
  {
    const RawConnection idle(server->port), busy(server->port);
    busy.Send(fmt::format("POST /user/dataBackup HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: {}\r\n\r\n",
                          body.size()));
    ASSERT_THAT(busy.ReadHead(), StartsWith("HTTP/1.1 100"));
    server->Signal(SIGTERM);
    EXPECT_EQ(idle.ReadHead(), "");
    busy.Send(body);
    EXPECT_THAT(busy.ReadHead(), StartsWith("HTTP/1.1 200"));
  }
  EXPECT_EQ(server->Wait(), 0);
  server.emplace(file);
  EXPECT_EQ(Join("ann").Ask("/user/dataRestore")["data"], "last words");
}

}  // namespace
}  // namespace torqlet::server
