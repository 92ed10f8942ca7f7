#include <SQLiteCpp/Database.h>
#include <arpa/inet.h>
#include <openssl/ssl.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <csignal>
#include <list>
#include <thread>

#include <fmt/format.h>

#include "engine/core/Settings.h"
#include "tests/server/ServerTest.h"
#include "tests/server/client/HttpTransport.h"
#include "tests/server/client/ServerProcess.h"

namespace torqlet::server {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

/// Any address of 127.0.0.0/8 reaches the server, so each stands for another host.
constexpr const char* kAttacker = "127.0.0.1";
constexpr const char* kBystander = "127.0.0.2";
constexpr std::size_t kMegabyte = 1024 * 1024;

/// A TLS connection from a given local address that sends exactly what the test says. It gives up on a server that
/// stays silent for a few seconds, so that a test fails rather than hangs.
class TlsConnection {
 public:
  TlsConnection(SSL_CTX* context, const char* from, int port) : m_tls(SSL_new(context), SSL_free) {
    const timeval patience{5, 0};
    setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(m_socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    sockaddr_in local{AF_INET, 0, {}}, server{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    inet_pton(AF_INET, from, &local.sin_addr);
    SSL_set_fd(m_tls.get(), m_socket);
    m_open = bind(m_socket, reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0 &&
             connect(m_socket, reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0 &&
             SSL_connect(m_tls.get()) == 1;
  }
  ~TlsConnection() { close(m_socket); }
  TlsConnection(const TlsConnection&) = delete;
  TlsConnection& operator=(const TlsConnection&) = delete;

  bool Send(std::string_view bytes) {
    m_open = m_open && SSL_write(m_tls.get(), bytes.data(), static_cast<int>(bytes.size())) > 0;
    return m_open;
  }

  /// True when the server ends the connection within that time, whether or not it replies first.
  bool ClosedWithin(std::chrono::milliseconds span) {
    for (const auto end = SteadyClock::now() + span; m_open;) {
      const auto left = std::chrono::duration_cast<std::chrono::microseconds>(end - SteadyClock::now());
      if (left <= 0us) return false;
      const timeval wait{left.count() / 1'000'000, left.count() % 1'000'000};
      setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
      char reply[512];
      if (SSL_read(m_tls.get(), reply, sizeof reply) > 0) continue;
      m_open = SSL_get_error(m_tls.get(), -1) == SSL_ERROR_WANT_READ;
    }
    return true;
  }

 private:
  int m_socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  std::unique_ptr<SSL, decltype(&SSL_free)> m_tls;
  bool m_open = false;
};

/// A TLS server as friends would run it, attacked from one or several addresses of the loopback network.
class HostileClientTest : public testing::Test {
 protected:
  HostileClientTest() {
    std::signal(SIGPIPE, SIG_IGN);  // OpenSSL writes to sockets that the server may have closed.
    // Room for a thousand connections at each end.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = std::max<rlim_t>(files.rlim_cur, std::min<rlim_t>(files.rlim_max, 4096));
    setrlimit(RLIMIT_NOFILE, &files);
    MakeTestCertificate(certificate, folder / "key.pem");
  }

  void Start(const std::string& settings = "{}") {
    WriteFileAtomically(folder / "settings.json", settings);
    server.emplace(file, std::vector<std::string>{"--cert", certificate, "--key", folder / "key.pem", "--settings",
                                                  folder / "settings.json"});
  }

  BareClient From(const char* address) const { return BareClient(HttpTransport(server->url, certificate, address)); }

  /// How long another host waits for the game's first two requests.
  SteadyClock::duration BystanderWait() const {
    const auto start = SteadyClock::now();
    BareClient bystander = From(kBystander);
    EXPECT_EQ(bystander.Ask("/game/status")["maintenance"], false);
    bystander.LogIn("bystander");
    return SteadyClock::now() - start;
  }

  DataFolder folder;
  std::string file = folder / "server.db";
  std::string certificate = folder / "cert.pem";
  std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> tls{SSL_CTX_new(TLS_client_method()), SSL_CTX_free};
  std::optional<ServerProcess> server;
};

TEST_F(HostileClientTest, AHostThatHoldsAThousandRequestsOpenDelaysNoOtherHost) {
  Start();
  std::list<TlsConnection> slow;
  for (int i = 0; i < 1000; ++i) {
    slow.emplace_back(tls.get(), kAttacker, server->port);
    slow.back().Send("POST /game/status HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 500\r\n\r\nslow");
  }
  EXPECT_LT(BystanderWait(), 1s);
}

TEST_F(HostileClientTest, AHeadThatDripsInIsCutOffWithinSeconds) {
  Start();
  TlsConnection slow(tls.get(), kAttacker, server->port);
  ASSERT_TRUE(slow.Send("POST /game/status HTTP/1.1\r\n"));
  bool closed = false;
  for (const char* piece : {"Host", ": ", "127", ".0.0.1", "\r\n", "Content", "-Length", ": 5", "\r\n", "\r\n"}) {
    closed = slow.ClosedWithin(1s) || !slow.Send(piece);
    if (closed) break;
  }
  EXPECT_TRUE(closed);
}

TEST_F(HostileClientTest, BodiesLeftUnfinishedStayWithinTheServersBudget) {
  Start();
  const std::size_t before = server->ResidentBytes();
  std::list<TlsConnection> unfinished;
  for (int i = 0; i < 400; ++i) {
    // From sixteen hosts, each within what one host may open.
    unfinished.emplace_back(tls.get(), fmt::format("127.0.1.{}", 1 + i % 16).c_str(), server->port);
    unfinished.back().Send(
        fmt::format("POST /user/dataBackup HTTP/1.1\r\nHost: r\r\nContent-Length: {}\r\n\r\n", kMegabyte));
  }
  // What the connections themselves take, which a sanitizer makes much larger, is not the bodies'.
  std::this_thread::sleep_for(100ms);
  const std::size_t withHeads = server->ResidentBytes();
  const std::string almostAll(kMegabyte - 1, 'b');
  for (TlsConnection& connection : unfinished) connection.Send(almostAll);

  const std::size_t withBodies = server->ResidentBytes();
  EXPECT_LT(withBodies - withHeads, 160 * kMegabyte);
  EXPECT_LT(withBodies - before, 400 * kMegabyte);
  EXPECT_LT(BystanderWait(), 1s);
}

TEST_F(HostileClientTest, AnAddressMakesOnlySoManyPlayersAndTheOthersStayAsTheyWere) {
  Start(R"({"server_new_players_per_hour": 2})");
  BareClient first = From(kAttacker);
  first.LogIn("first");
  first.Ask("/user/dataBackup", {{"data", "first's game"}});
  From(kAttacker).LogIn("second");
  EXPECT_THAT(From(kAttacker).RefusalOf("/user/guest/login", {{"udid", "third"}}), Is(Code::TooManyNewPlayers));

  BareClient again = From(kAttacker);
  again.LogIn("first");
  EXPECT_EQ(again.Ask("/user/dataRestore")["data"], "first's game");
  EXPECT_NO_THROW(From(kBystander).LogIn("third"));
}

TEST_F(HostileClientTest, AFullDatabaseGrowsNoMoreButKeepsAndChangesWhatItHolds) {
  Start(R"({"server_database_megabytes": 1})");
  const auto game = [](std::size_t player) { return std::string(300'000, 'g') + std::to_string(player); };
  std::vector<BareClient> players;
  int refusal = 0;
  while (refusal == 0 && players.size() < 6) {
    players.push_back(From(kBystander));
    players.back().LogIn(fmt::format("player {}", players.size()));
    refusal = players.back().RefusalOf("/user/dataBackup", {{"data", game(players.size())}});
  }
  EXPECT_THAT(refusal, Is(Code::ServerFull));
  EXPECT_THAT(players.back().RefusalOf("/user/dataRestore"), Is(Code::NotFound));
  players.pop_back();
  ASSERT_GE(players.size(), 1u);
  for (std::size_t i = 0; i < players.size(); ++i) EXPECT_EQ(players[i].Ask("/user/dataRestore")["data"], game(i + 1));
  SQLite::Database database(file);
  EXPECT_LE(database.execAndGet("PRAGMA page_count").getInt64() * database.execAndGet("PRAGMA page_size").getInt64(),
            1024 * 1024);

  // Its players go on playing: a backup that takes the place of another needs no more room.
  EXPECT_EQ(players.front().RefusalOf("/user/dataBackup", {{"data", game(9)}}), 0);
  EXPECT_EQ(players.front().Ask("/user/dataRestore")["data"], game(9));
}

TEST(NewPlayerQuota, AnAddressMayMakeMoreOnceAnHourHasPassed) {
  const Runtime runtime;
  Settings settings;
  settings.serverNewPlayersPerHour = 1;
  Timestamp now = Milliseconds(std::chrono::days(20'000));
  GameServer server(":memory:", settings, {.clock = [&] { return now; }, .dice = [](int) { return 0; }});
  const auto from = [&](std::string host) {
    return BareClient([&, host](const auto& path, const auto& body) { return server.Handle(path, body, host); });
  };

  from("198.51.100.7").LogIn("one");
  for (const auto wait : {0min, 59min}) {
    now += Milliseconds(wait);
    EXPECT_THAT(from("198.51.100.7").RefusalOf("/user/guest/login", {{"udid", "two"}}), Is(Code::TooManyNewPlayers));
  }
  EXPECT_NO_THROW(from("2001:db8::/64").LogIn("three"));
  now += Milliseconds(1min);
  EXPECT_NO_THROW(from("198.51.100.7").LogIn("two"));
  EXPECT_NO_THROW(from("").LogIn("four"));
  EXPECT_NO_THROW(from("").LogIn("five"));
}

}  // namespace
}  // namespace torqlet::server
