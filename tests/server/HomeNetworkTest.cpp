/*
 * Checks against a real server process that its limits on connections and new players count a
 * whole home network as one host. The two IPv6 tests need many addresses, so each runs itself
 * again inside a private network, where it adds them to the loopback interface before it starts
 * the server. The last test needs only IPv4 loopback addresses and fills a small database to see
 * whether refused sign-ups use up an address's share.
 */
#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>

#include <list>

#include "engine/core/DataFolder.h"
#include "tests/server/ServerTest.h"
#include "tests/server/client/HttpTransport.h"
#include "tests/server/client/PrivateNetwork.h"
#include "tests/server/client/ServerProcess.h"

namespace torqlet::server {
namespace {

/// A /64 of the /56 that one home is given.
std::string AtHome(int network) {
  // Network 0 gives 2001:db8:0:100::1 and network 0xff gives 2001:db8:0:1ff::1, the first and last
  // /64 of the same /56. The neighbour at 200 is in the next one.
  return fmt::format("2001:db8:0:{:x}::1", 0x100 + network);
}
/// Another home.
constexpr const char* kNeighbour = "2001:db8:0:200::1";

/// Outside a private network, runs the current test again inside one and reports how it went there.
void RunThisTestInPrivateNetwork() {
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  std::string refusal;
  const auto run =
      RunInPrivateNetwork({fmt::format("--gtest_filter={}.{}", test.test_suite_name(), test.name())}, refusal);
  if (!run) GTEST_SKIP() << refusal;
  EXPECT_EQ(run->status, 0) << run->output;
}

/// A plain connection from the address `from`, which asks for the game's status and reads the reply whole.
class StatusConnection {
 public:
  StatusConnection(const std::string& from, int port) {
    // A server that stays silent makes recv fail after three seconds instead of holding up the
    // test for good.
    const timeval patience{3, 0};
    setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    sockaddr_in6 local{}, server{};
    local.sin6_family = server.sin6_family = AF_INET6;
    inet_pton(AF_INET6, from.c_str(), &local.sin6_addr);
    server.sin6_addr = in6addr_loopback;
    server.sin6_port = htons(static_cast<std::uint16_t>(port));
    // Binding before connecting sets the address the server sees, and port 0 leaves the choice of
    // port to the system. If either step fails, Ask() gives false without sending.
    m_open = bind(m_socket, reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0 &&
             connect(m_socket, reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0;
  }
  ~StatusConnection() { close(m_socket); }
  // A copy would close the same socket a second time.
  StatusConnection(const StatusConnection&) = delete;
  StatusConnection& operator=(const StatusConnection&) = delete;

  /// True when the status came back.
  bool Ask() {
    const std::string body = BareClient({}).Body();
    const std::string request =
        fmt::format("POST /game/status HTTP/1.1\r\nHost: x\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
    // Without MSG_NOSIGNAL, writing to a connection that the server has closed could end the whole
    // test program by SIGPIPE.
    m_open = m_open && send(m_socket, request.data(), request.size(), MSG_NOSIGNAL) == std::ssize(request);
    std::string reply;
    std::size_t end = std::string::npos;
    // The end is unknown until the head has arrived. With the head ending at 80 and a length of
    // 200, it is 80 + 4 + 200 = 284. Stopping there, and not when the server closes, keeps the
    // connection usable for another Ask().
    while (m_open && (end == std::string::npos || reply.size() < end)) {
      char bytes[4096];
      const auto got = recv(m_socket, bytes, sizeof bytes, 0);
      m_open = got > 0;
      if (got > 0) reply.append(bytes, static_cast<std::size_t>(got));
      const auto head = reply.find("\r\n\r\n");
      const auto length = reply.find("Content-Length: ");
      if (head != std::string::npos && length != std::string::npos) {
        end = head + 4 + std::stoul(reply.substr(length + 16));
      }
    }
    return m_open && reply.starts_with("HTTP/1.1 200");
  }

 private:
  int m_socket = socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
  bool m_open = false;
};

TEST(HomeNetwork, TheNetworksOfOneHomeShareTheConnectionsOfOneHost) {
  std::vector<std::string> addresses{kNeighbour};
  for (int network = 0; network < 33; ++network) addresses.push_back(AtHome(network));
  if (!InPrivateNetwork()) return RunThisTestInPrivateNetwork();
  AddLoopbackAddresses(addresses);

  const DataFolder folder;
  const ServerProcess server(folder / "server.db", {}, "::1");
  // A list builds each connection in place and never moves it, which a type without copies needs.
  // All 33 are open before the first one asks.
  std::list<StatusConnection> home;
  for (int network = 0; network < 33; ++network) home.emplace_back(AtHome(network), server.port);
  int answered = 0;
  for (StatusConnection& connection : home) answered += connection.Ask();
  // Asked again, so that a server that ends an earlier connection to make room is seen to do so too.
  int answeredTwice = 0;
  for (StatusConnection& connection : home) answeredTwice += connection.Ask();
  // A server that turns the newest away answers 32 here. One that ends an older connection to make
  // room may answer all 33, but then only 32 in the second round.
  EXPECT_GE(answered, 32);
  EXPECT_EQ(answeredTwice, 32);
  // The home still holds its connections at this point, and they must not count against the
  // neighbour.
  EXPECT_TRUE(StatusConnection(kNeighbour, server.port).Ask());
}

TEST(HomeNetwork, TheNetworksOfOneHomeShareTheNewPlayersOfOneHost) {
  const std::vector<std::string> addresses{AtHome(0), AtHome(1), AtHome(0xff), kNeighbour};
  if (!InPrivateNetwork()) return RunThisTestInPrivateNetwork();
  AddLoopbackAddresses(addresses);

  const DataFolder folder;
  WriteFileAtomically(folder / "settings.json", R"({"server_new_players_per_hour": 2})");
  const ServerProcess server(folder / "server.db", {"--settings", folder / "settings.json"}, "::1");
  const auto from = [&](const std::string& address) { return BareClient(HttpTransport(server.url, {}, address)); };
  from(AtHome(0)).LogIn("first");
  from(AtHome(1)).LogIn("second");
  // The first two networks used up the two new players of this hour, so the third is refused
  // though its address is new.
  EXPECT_THAT(from(AtHome(0xff)).RefusalOf("/user/guest/login", {{"udid", "third"}}), Is(Code::TooManyNewPlayers));
  EXPECT_NO_THROW(from(kNeighbour).LogIn("neighbour"));
}

/// Sign-ups that the server refuses for want of room leave the address its share of new players for when room returns.
TEST(HomeNetwork, ASignUpThatIsRefusedMakesNobodyAndCountsForNothing) {
  const DataFolder folder;
  WriteFileAtomically(folder / "settings.json",
                      R"({"server_new_players_per_hour": 2, "server_database_megabytes": 1})");
  const ServerProcess server(folder / "server.db", {"--settings", folder / "settings.json"});
  int others = 0;
  const auto fromAnother = [&] {
    ++others;
    return BareClient(HttpTransport(server.url, {}, fmt::format("127.0.{}.{}", 2 + others / 250, 1 + others % 250)));
  };
  const auto signUp = [](BareClient client, int device) {
    // Padding to five digits keeps the names equally long, so that each sign-up needs about the
    // same room.
    return client.RefusalOf("/user/guest/login", {{"udid", fmt::format("device {:05}", device)}});
  };

  // Filled with backups, then with players until three in a row find no room.
  BareClient first = fromAnother();
  first.LogIn("first");
  // This large backup is the room that is given back later, when a small one replaces it.
  ASSERT_EQ(first.RefusalOf("/user/dataBackup", {{"data", std::string(200'000, 'f')}}), 0);
  const auto fill = [&](std::size_t size) {
    try {
      BareClient filler = fromAnother();
      filler.LogIn(fmt::format("filler {}", others));
      return filler.RefusalOf("/user/dataBackup", {{"data", std::string(size, 'b')}});
    } catch (const std::runtime_error&) {
      return -1;  // even the player found no room
    }
  };
  // Each size is used until it no longer fits, then a smaller one fills what is left. The bounds
  // on `others` end the loops even if the server never reports being full.
  for (const std::size_t size : {100'000, 10'000, 1'000}) {
    while (fill(size) == 0 && others < 600) continue;
  }
  for (int refusedInARow = 0; refusedInARow < 3 && others < 3000;) {
    const int code = signUp(fromAnother(), others);
    refusedInARow = code == static_cast<int>(Code::ServerFull) ? refusedInARow + 1 : 0;
  }

  const auto attacker = [&] { return BareClient(HttpTransport(server.url, {}, "127.0.0.1")); };
  // Three refusals are more than the two new players allowed, so if they counted, the sign-ups
  // after the room returns would be refused as too many.
  for (int attempt = 0; attempt < 3; ++attempt) {
    EXPECT_THAT(signUp(attacker(), 90'000 + attempt), Is(Code::ServerFull));
  }
  ASSERT_EQ(first.RefusalOf("/user/dataBackup", {{"data", "small"}}), 0);
  EXPECT_EQ(signUp(attacker(), 90'010), 0);
  EXPECT_EQ(signUp(attacker(), 90'011), 0);
  // The third shows that the limit was in force all along and that successful sign-ups do count.
  EXPECT_THAT(signUp(attacker(), 90'012), Is(Code::TooManyNewPlayers));
}

}  // namespace
}  // namespace torqlet::server
