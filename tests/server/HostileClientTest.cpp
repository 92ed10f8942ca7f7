#include <SQLiteCpp/Database.h>
#include <arpa/inet.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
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

/// Where the server listens in a private network, whose loopback holds other addresses of the same /64 as well.
constexpr const char* kIpv6Server = "2001:db8::1";

/// A TCP connection from a given local address to the server, on 127.0.0.1 or, from an IPv6 address, on kIpv6Server;
/// or -1.
int OpenTcp(const char* from, int port, int receiveBuffer = 0) {
  const bool ipv6 = std::string_view(from).find(':') != std::string_view::npos;
  const int tcp = socket(ipv6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const timeval patience{5, 0};
  setsockopt(tcp, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  setsockopt(tcp, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
  if (receiveBuffer > 0) setsockopt(tcp, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
  sockaddr_storage local{}, server{};
  socklen_t size = sizeof(sockaddr_in);
  if (ipv6) {
    size = sizeof(sockaddr_in6);
    auto &local6 = reinterpret_cast<sockaddr_in6&>(local), &server6 = reinterpret_cast<sockaddr_in6&>(server);
    local6.sin6_family = server6.sin6_family = AF_INET6;
    server6.sin6_port = htons(port);
    inet_pton(AF_INET6, from, &local6.sin6_addr);
    inet_pton(AF_INET6, kIpv6Server, &server6.sin6_addr);
  } else {
    auto &local4 = reinterpret_cast<sockaddr_in&>(local), &server4 = reinterpret_cast<sockaddr_in&>(server);
    local4.sin_family = server4.sin_family = AF_INET;
    server4.sin_port = htons(port);
    inet_pton(AF_INET, from, &local4.sin_addr);
    server4.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  }
  if (bind(tcp, reinterpret_cast<const sockaddr*>(&local), size) == 0 &&
      connect(tcp, reinterpret_cast<const sockaddr*>(&server), size) == 0) {
    return tcp;
  }
  close(tcp);
  return -1;
}

constexpr const char* kInPrivateNetwork = "TORQLET_PRIVATE_NETWORK";

/// Runs the current test once more, in a network of its own whose loopback also has these addresses. Nothing where the
/// system lets no one make such a network.
std::optional<CommandResult> RunInPrivateNetwork(const std::vector<std::string>& addresses) {
  if (RunCommand({"unshare", "-rn", "true"}).status != 0) return std::nullopt;
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  std::string script = "ip link set lo up";
  for (const std::string& address : addresses) script += fmt::format(" && ip address add {}/128 dev lo", address);
  script += fmt::format(" && exec env {}=1 \"$0\" --gtest_filter={}.{}", kInPrivateNetwork, test.test_suite_name(),
                        test.name());
  return RunCommand({"unshare", "-rn", "sh", "-c", script, std::filesystem::read_symlink("/proc/self/exe")});
}

/// A TLS connection from a given local address that sends exactly what the test says. It gives up on a server that
/// stays silent for a few seconds, so that a test fails rather than hangs.
class TlsConnection {
 public:
  /// A `receiveBuffer` in bytes keeps the system from taking in more than that of what the server sends.
  TlsConnection(SSL_CTX* context, const char* from, int port, int receiveBuffer = 0)
      : TlsConnection(context, OpenTcp(from, port, receiveBuffer)) {}
  /// Over a TCP connection already open, which it then owns; it offers to resume the session `resume` if given.
  TlsConnection(SSL_CTX* context, int tcp, SSL_SESSION* resume = nullptr)
      : m_socket(tcp), m_tls(SSL_new(context), SSL_free) {
    SSL_set_fd(m_tls.get(), m_socket);
    if (resume) SSL_set_session(m_tls.get(), resume);
    m_open = m_socket >= 0 && SSL_connect(m_tls.get()) == 1;
  }
  ~TlsConnection() { close(m_socket); }
  TlsConnection(const TlsConnection&) = delete;
  TlsConnection& operator=(const TlsConnection&) = delete;

  /// Whether the handshake was made and the connection is still open.
  bool Open() const { return m_open; }

  /// The group over which the handshake agreed its key.
  int Group() const { return SSL_get_negotiated_group(m_tls.get()); }
  /// The session, as far as the server has let the client know it, and whether it was resumed from another.
  SSL_SESSION* Session() const { return SSL_get_session(m_tls.get()); }
  bool Resumed() const { return SSL_session_reused(m_tls.get()) == 1; }

  bool Send(std::string_view bytes) {
    m_open = m_open && SSL_write(m_tls.get(), bytes.data(), static_cast<int>(bytes.size())) > 0;
    return m_open;
  }

  /// True when the server ends the connection within that time, whether or not it replies first.
  bool ClosedWithin(std::chrono::milliseconds span) {
    for (const auto end = SteadyClock::now() + span; m_open;) {
      if (!Receive(end)) return false;
    }
    return true;
  }

  /// The status of the first reply, or 0 when none comes within a few seconds.
  int Status() {
    for (const auto end = SteadyClock::now() + 5s; m_open && received.find("\r\n") == received.npos;) {
      if (!Receive(end)) break;
    }
    return received.starts_with("HTTP/1.1 ") ? std::atoi(received.c_str() + 9) : 0;
  }

  /// All that the server has sent so far.
  std::string received;

 private:
  /// Takes in what comes before that moment. False when nothing does and the connection stays open.
  bool Receive(SteadyClock::time_point end) {
    const auto left = std::chrono::duration_cast<std::chrono::microseconds>(end - SteadyClock::now());
    if (left <= 0us) return false;
    const timeval wait{left.count() / 1'000'000, left.count() % 1'000'000};
    setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    char reply[16 * 1024];
    if (const int count = SSL_read(m_tls.get(), reply, sizeof reply); count > 0) {
      received.append(reply, count);
      return true;
    }
    m_open = SSL_get_error(m_tls.get(), -1) == SSL_ERROR_WANT_READ;
    return !m_open;
  }

  int m_socket;
  std::unique_ptr<SSL, decltype(&SSL_free)> m_tls;
  bool m_open = false;
};

/// A request with the given fields, each ending in CR LF, after the Host.
std::string Request(std::string_view path, std::string_view fields, std::string_view body = {}) {
  return fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\n{}\r\n{}", path, fields, body);
}

std::string LengthOf(std::string_view body) {
  return fmt::format("Content-Length: {}\r\n", body.size());
}

/// The requests answered with 200 on all the connections, once each has been given `grace` to close.
std::size_t Served(std::list<TlsConnection>& connections, std::chrono::milliseconds grace) {
  std::size_t replies = 0;
  for (TlsConnection& connection : connections) {
    connection.ClosedWithin(grace);
    for (std::size_t at = 0; (at = connection.received.find("HTTP/1.1 200", at)) != std::string::npos; ++at) ++replies;
  }
  return replies;
}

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

  void Start(const std::string& settings = "{}", const std::string& listen = "127.0.0.1:0") {
    WriteFileAtomically(folder / "settings.json", settings);
    server.emplace(file, std::vector<std::string>{"--cert", certificate, "--key", folder / "key.pem", "--settings",
                                                  folder / "settings.json", "--listen", listen});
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
  // The server takes the host's share of them; the others it turns away, each after a pause, which a client that waits
  // for its handshake would wait for one after another.
  std::list<TlsConnection> slow;
  std::vector<int> more;
  for (int i = 0; i < 1000; ++i) {
    if (i >= 32) {
      more.push_back(OpenTcp(kAttacker, server->port));
      continue;
    }
    slow.emplace_back(tls.get(), kAttacker, server->port);
    slow.back().Send("POST /game/status HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 500\r\n\r\nslow");
  }
  EXPECT_LT(BystanderWait(), 1s);
  for (const int tcp : more) close(tcp);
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

TEST_F(HostileClientTest, ARequestIsFramedOneWayOnlyOrRefused) {
  Start();
  const std::string body = BareClient(nullptr).Body();
  const std::string length = std::to_string(body.size());
  const std::pair<std::string, int> heads[] = {
      {"Content-Length: " + length + "\r\n", 200},
      {"content-length:" + length + "\r\n", 200},
      {"Content-Length: \t" + length + " \r\n", 200},
      {"Content-Length : " + length + "\r\n", 400},
      {"Content-Length: +" + length + "\r\n", 400},
      {"Content-Length: " + length + ", " + length + "\r\n", 400},
      {"Content-Length: " + length + "abc\r\n", 400},
      {"Content-Length: " + length + "\r\nContent-Length: " + length + "\r\n", 400},
      {"Content-Length: " + length + "\r\nContent-Length: 5\r\n", 400},
      {"Content-Length: " + length + "\r\nTransfer-Encoding : chunked\r\n", 400},
      {"Content-Length: " + length + "\r\nTransfer-Encoding: chunked\n", 400},
      // A line ended by a bare LF, in a head that is otherwise sound.
      {"Content-Length: " + length + "\n", 400},
      {"Content-Length: " + length + "\r\nX-Bare: a\n", 400},
      {"Content-Length: " + length + "\r\ntransfer-ENCODING: gzip, chunked\r\n", 400},
      {"Content-Length: " + length + "\r\nX-Folded: a\r\n b\r\n", 400},
      {"Content-Length: " + length + "\r\nX\x01: a\r\n", 400},
  };
  for (const auto& [fields, status] : heads) {
    TlsConnection connection(tls.get(), kAttacker, server->port);
    connection.Send(Request("/game/status", fields, body));
    EXPECT_EQ(connection.Status(), status) << fields;
  }
}

TEST_F(HostileClientTest, AHeadBeyondWhatCommonServersTakeGets431) {
  Start();
  const std::string body = BareClient(nullptr).Body();
  std::string fields;
  for (int i = 0; i < 80; ++i) fields += fmt::format("X-Field-{}: {}\r\n", i, i);
  const std::pair<std::string, int> heads[] = {
      {fields, 200},
      {fields + fields, 431},
      {"X-Long: " + std::string(8'000, 'a') + "\r\n", 200},
      {"X-Long: " + std::string(9'000, 'a') + "\r\n", 431},
      {"X-Long: " + std::string(20'000, 'a') + "\r\n", 431},
  };
  for (const auto& [extra, status] : heads) {
    TlsConnection connection(tls.get(), kAttacker, server->port);
    connection.Send(Request("/game/status", LengthOf(body) + extra, body));
    EXPECT_EQ(connection.Status(), status) << extra.size();
  }
}

TEST_F(HostileClientTest, EndlessHeadsFromOneHostTakeLittleMemory) {
  Start();
  const std::size_t before = server->ResidentBytes();
  std::string fields = "POST /game/status HTTP/1.1\r\n";
  while (fields.size() < kMegabyte) fields += "X: y\r\n";
  std::list<TlsConnection> attackers;
  for (int i = 0; i < 32; ++i) {
    attackers.emplace_back(tls.get(), kAttacker, server->port);
    attackers.back().Send(fields);
  }
  std::this_thread::sleep_for(500ms);
  // Each such head once held some 23 MB while it was parsed.
  EXPECT_LT(server->ResidentBytes() - before, 200 * kMegabyte);
  EXPECT_LT(BystanderWait(), 1s);
}

TEST_F(HostileClientTest, TheMemoryOfLargeRequestsGoesBackOnceTheyAreDone) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "AddressSanitizer holds on to freed memory for a while";
#endif
  Start();
  const std::size_t before = server->ResidentBytes();
  const std::string body(kMegabyte, 'b');
  {
    std::list<TlsConnection> senders;
    for (int i = 0; i < 112; ++i) {
      senders.emplace_back(tls.get(), fmt::format("127.0.4.{}", 1 + i % 16).c_str(), server->port);
      senders.back().Send(Request("/user/dataBackup", LengthOf(body), body));
    }
    for (TlsConnection& sender : senders) EXPECT_EQ(sender.Status(), 400);
  }
  // Kept, the bodies' memory came to some 140 MB.
  std::this_thread::sleep_for(2s);
  EXPECT_LT(server->ResidentBytes() - before, 40 * kMegabyte);
}

TEST_F(HostileClientTest, AReplyThatIsNotReadEndsItsConnection) {
  Start();
  BareClient player = From(kAttacker);
  player.LogIn("player");
  player.Ask("/user/dataBackup", {{"data", std::string(500'000, 'd')}});
  const std::string restore = player.Body();
  std::string requests;
  for (int i = 0; i < 16; ++i) requests += Request("/user/dataRestore", LengthOf(restore), restore);
  TlsConnection reader(tls.get(), kAttacker, server->port, 4096);
  ASSERT_TRUE(reader.Send(requests));
  std::this_thread::sleep_for(14s);
  EXPECT_TRUE(reader.ClosedWithin(3s));
  EXPECT_LT(reader.received.size(), 16 * 500'000u);
}

TEST_F(HostileClientTest, AFullServerMakesRoomForAnotherHost) {
  Start();
  // The held connections would go by themselves after the 5 seconds that a connection may wait for its client, and a
  // server that made no room would let the bystander in only then: well within that, however busy the machine.
  constexpr auto kPromptly = 4s;
  // Half a ClientHello: a record that promises more than it brings.
  const std::string halfHello = std::string("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03", 11) + std::string(100, 'h');
  for (const std::string& hello : {std::string(), halfHello}) {
    std::list<int> sockets;
    for (int host = 1; host <= 32; ++host) {
      for (int i = 0; i < 32; ++i) {
        sockets.push_back(OpenTcp(fmt::format("127.0.2.{}", host).c_str(), server->port));
        send(sockets.back(), hello.data(), hello.size(), MSG_NOSIGNAL);
      }
    }
    std::this_thread::sleep_for(200ms);
    EXPECT_LT(BystanderWait(), kPromptly) << hello.size();
    for (const int tcp : sockets) close(tcp);
    std::this_thread::sleep_for(200ms);
  }

  // Requests whose bodies come slowly, which the server may wait 30 seconds for, in every place there is.
  std::list<TlsConnection> slow;
  for (int i = 0; i < 1000; ++i) {
    slow.emplace_back(tls.get(), fmt::format("127.0.2.{}", 1 + i % 32).c_str(), server->port);
    slow.back().Send(Request("/game/status", "Content-Length: 500\r\n", "slow"));
  }
  std::this_thread::sleep_for(200ms);
  EXPECT_LT(BystanderWait(), kPromptly);
}
/// Without waiting: whether the server has closed a bare TCP connection.
bool EndedByServer(int tcp) {
  pollfd watched{tcp, POLLIN, 0};
  char byte = 0;
  return poll(&watched, 1, 0) > 0 && recv(tcp, &byte, 1, MSG_PEEK | MSG_DONTWAIT) <= 0;
}

TEST_F(HostileClientTest, AConnectionTurnedAwayIsClosedAfterAPauseSoThatAHostCannotReopenAtOnce) {
  Start();
  // A host that holds its share, and one more of its own that each of 35 threads opens again the moment it is closed:
  // closed at once, they cost the machine an accept and a close thousands of times a second.
  std::vector<int> held;
  for (int i = 0; i < 32; ++i) held.push_back(OpenTcp(kAttacker, server->port));
  std::this_thread::sleep_for(200ms);
  const int more = OpenTcp(kAttacker, server->port);
  const auto opened = SteadyClock::now();
  pollfd watched{more, POLLIN, 0};
  ASSERT_EQ(poll(&watched, 1, 5000), 1);
  EXPECT_TRUE(EndedByServer(more));
  EXPECT_GT(SteadyClock::now() - opened, 500ms);
  // The others of the host are as they were, and another host is served meanwhile.
  EXPECT_EQ(std::ranges::count_if(held, EndedByServer), 0);
  EXPECT_LT(BystanderWait(), 2s);
  for (const int tcp : held) close(tcp);
  close(more);
}

TEST_F(HostileClientTest, AFullServerEndsNoConnectionForAHostThatHasAsMany) {
  Start();
  std::vector<int> held, more;
  for (int host = 1; host <= 40; ++host) {
    for (int i = 0; i < 25; ++i) held.push_back(OpenTcp(fmt::format("127.0.5.{}", host).c_str(), server->port));
  }
  std::this_thread::sleep_for(300ms);
  // Each would have ended another's connection, which would be opened again at once, and so on.
  for (int host = 1; host <= 10; ++host) more.push_back(OpenTcp(fmt::format("127.0.5.{}", host).c_str(), server->port));
  // However busy the machine, each newcomer is turned away in the end.
  for (const auto start = SteadyClock::now();
       std::ranges::count_if(more, EndedByServer) < 10 && SteadyClock::now() - start < 10s;) {
    std::this_thread::sleep_for(50ms);
  }
  EXPECT_EQ(std::ranges::count_if(held, EndedByServer), 0);
  EXPECT_EQ(std::ranges::count_if(more, EndedByServer), 10);
  EXPECT_LT(BystanderWait(), 2s);
  for (const int tcp : held) close(tcp);
  for (const int tcp : more) close(tcp);
}

/// A bare TCP connection from each of so many hosts, 127.0.10.1 and on, in that order.
std::vector<int> OneConnectionOfEach(int hosts, int port) {
  std::vector<int> connections;
  for (int host = 0; host < hosts; ++host) {
    connections.push_back(OpenTcp(fmt::format("127.0.{}.{}", 10 + host / 200, 1 + host % 200).c_str(), port));
  }
  return connections;
}

TEST_F(HostileClientTest, AGameThatOpensItsConnectionAgainOnAFullServerIsServed) {
  Start();
  // One connection of each of 999 hosts, and the game's own: no host has more to give up.
  const auto filled = SteadyClock::now();
  std::vector<int> held = OneConnectionOfEach(999, server->port);
  auto game = std::make_unique<TlsConnection>(tls.get(), kBystander, server->port);
  ASSERT_TRUE(game->Open());
  // As after a pause: the game closes its connection and opens another at once, before the server may have noticed.
  int served = 0;
  for (int round = 0; round < 30; ++round) {
    game.reset();
    game = std::make_unique<TlsConnection>(tls.get(), kBystander, server->port);
    served += game->Send(Request("/game/status", LengthOf("{}"), "{}")) && game->Status() != 0;
  }
  EXPECT_EQ(served, 30);
  // None was ended to make room for the game; on a machine so slow that they have waited 5 seconds, they may have gone.
  if (SteadyClock::now() - filled < 4s) {
    EXPECT_EQ(std::ranges::count_if(held, EndedByServer), 0);
  }
  // And while hosts that hold nothing come in, for each of whom the server ends a connection that has waited longest.
  served = 0;
  for (int round = 0; round < 60; ++round) {
    game.reset();
    const int tcp = OpenTcp(kBystander, server->port);
    held.push_back(OpenTcp(fmt::format("127.0.20.{}", 1 + round).c_str(), server->port));
    game = std::make_unique<TlsConnection>(tls.get(), tcp);
    served += game->Send(Request("/game/status", LengthOf("{}"), "{}")) && game->Status() != 0;
  }
  EXPECT_EQ(served, 60);
  for (const int tcp : held) close(tcp);
}

TEST_F(HostileClientTest, AHostWhoseIdleConnectionAFullServerEndedIsTakenInAgainAfterAPause) {
  Start();
  // One idle connection of each of 1,000 hosts: no host has more to give up, and each would end another's in turn.
  const auto filled = SteadyClock::now();
  const std::vector<int> held = OneConnectionOfEach(1000, server->port);
  std::this_thread::sleep_for(200ms);
  const auto endedWithin = [&](int tcp, SteadyClock::duration span) {
    for (const auto start = SteadyClock::now(); SteadyClock::now() - start < span; std::this_thread::sleep_for(10ms)) {
      if (EndedByServer(tcp)) return true;
    }
    return EndedByServer(tcp);
  };
  // A host that holds none comes in, for which the server ends the connection that has waited longest, the first's.
  const int newcomer = OpenTcp("127.0.30.1", server->port);
  ASSERT_TRUE(endedWithin(held.front(), 3s));
  // The first opens again at once, which would have the server end the next one's, and so on as fast as the server
  // makes handshakes. It is taken in after a pause, and then in the place of the next.
  const int again = OpenTcp("127.0.10.1", server->port);
  const bool nextEndedAtOnce = endedWithin(held[1], 500ms);
  const bool nextEndedLater = endedWithin(held[1], 3s);
  // On a machine so slow that the held ones have waited 5 seconds, they may have gone by themselves.
  if (SteadyClock::now() - filled < 4s) {
    EXPECT_FALSE(nextEndedAtOnce);
    EXPECT_TRUE(nextEndedLater);
    EXPECT_FALSE(EndedByServer(again));
    EXPECT_EQ(std::count_if(held.begin() + 2, held.end(), EndedByServer), 0);
  }
  for (const int tcp : held) close(tcp);
  close(newcomer);
  close(again);
}

TEST_F(HostileClientTest, AHandshakeAgreesItsKeyOverAGroupThatCostsTheServerLittle) {
  Start();
  // As some systems' settings have every client offer first: P-384 costs the server some 25 times what X25519 does.
  const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> costly(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
  ASSERT_EQ(SSL_CTX_set1_groups_list(costly.get(), "P-384:P-521:P-256:X25519"), 1);
  for (const char* version : {"1.3", "1.2"}) {
    SSL_CTX_set_max_proto_version(costly.get(), version == std::string_view("1.3") ? TLS1_3_VERSION : TLS1_2_VERSION);
    TlsConnection connection(costly.get(), kAttacker, server->port);
    ASSERT_TRUE(connection.Open()) << version;
    EXPECT_THAT(connection.Group(), testing::AnyOf(NID_X25519, NID_X9_62_prime256v1)) << version;
  }
}

TEST_F(HostileClientTest, AHandshakeLeavesTheServerNoSessionToSendOrKeep) {
  Start();
  // No game resumes a session, so that making one for it to resume, and a ticket for it, costs the server on every new
  // connection for nothing: a crowd of new connections would have it do so thousands of times a second.
  const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> resuming(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
  SSL_CTX_set_session_cache_mode(resuming.get(), SSL_SESS_CACHE_CLIENT);
  for (const int version : {TLS1_3_VERSION, TLS1_2_VERSION}) {
    SSL_CTX_set_max_proto_version(resuming.get(), version);
    TlsConnection first(resuming.get(), kAttacker, server->port);
    // A ticket would come after the handshake, before the reply.
    ASSERT_TRUE(first.Send(Request("/game/status", LengthOf("{}"), "{}")));
    ASSERT_NE(first.Status(), 0);
    EXPECT_FALSE(SSL_SESSION_has_ticket(first.Session())) << version;
    TlsConnection again(resuming.get(), OpenTcp(kAttacker, server->port), first.Session());
    ASSERT_TRUE(again.Open()) << version;
    EXPECT_FALSE(again.Resumed()) << version;
  }
}

TEST_F(HostileClientTest, LargeBodiesFromAFewHostsLeaveRoomForOthers) {
  Start();
  std::list<TlsConnection> holders;
  for (int i = 0; i < 4 * 32; ++i) {
    holders.emplace_back(tls.get(), fmt::format("127.0.3.{}", 1 + i % 4).c_str(), server->port);
    holders.back().Send(Request("/user/dataBackup", fmt::format("Content-Length: {}\r\n", kMegabyte)));
  }
  std::this_thread::sleep_for(200ms);
  BareClient bystander = From(kBystander);
  bystander.LogIn("bystander");
  EXPECT_EQ(bystander.RefusalOf("/user/dataBackup", {{"data", std::string(400'000, 'd')}}), 0);

  // A length that the path never takes is refused before the body comes, and takes nothing from the budget.
  for (const char* path : {"/game/status", "/user/info", "/user/dataBackup"}) {
    TlsConnection connection(tls.get(), kAttacker, server->port);
    const std::size_t length = path == std::string_view("/user/dataBackup") ? 2 * kMegabyte : 100'000;
    connection.Send(Request(path, fmt::format("Content-Length: {}\r\n", length)));
    EXPECT_EQ(connection.Status(), 413) << path;
  }
}

/// The code of a refusal, 0 for success, or the status of a reply that is no envelope (0 for none at all).
int CodeOf(const BareClient& player, const Response& response) {
  if (response.status != 200) return response.status;
  const Json reply = Json::parse(player.Open(response.body));
  return reply.at("success") == true ? 0 : reply.at("code").get<int>();
}

/// `[{},{},…]` of that many values.
std::string ManyValues(std::size_t count) {
  std::string list = "[";
  for (std::size_t i = 0; i < count; ++i) list += i == 0 ? "{}" : ",{}";
  return list + "]";
}

TEST_F(HostileClientTest, ARequestNestedOrFilledBeyondReasonIsABadRequestAndHarmsNothing) {
  Start();
  BareClient player = From(kAttacker);
  player.LogIn("player");
  const std::string deep = std::string(60'000, '[') + std::string(60'000, ']');
  const std::pair<std::string, std::string> requests[] = {
      {"/user/setPvpInfo", R"("pvpInfo":"deck","claim":"deep","x":)" + deep},
      {"/user/dataBackup", R"("data":"game","claim":"deep2","x":)" + deep},
      {"/user/info", R"("x":)" + std::string(15'000, '[') + std::string(15'000, ']')},
      {"/user/setPvpInfo", R"("pvpInfo":"deck","claim":"wide","x":)" + ManyValues(190'000)},
      {"/user/setName", R"("nickName":"wide","x":)" + ManyValues(10'000)},
  };
  for (const auto& [path, members] : requests) {
    EXPECT_EQ(CodeOf(player, player.transport(path, player.BodyWith(members))), 4) << path << members.size();
  }
  // A request as deep and as large as the game's own, and the server still there to serve it.
  EXPECT_EQ(player.RefusalOf("/leaderboard/submitScore", {{"leaderboardId", 1}, {"score", Json::array({5.0})}}), 0);
  EXPECT_THAT(player.RefusalOf("/message/receive", {{"messageId", std::vector<int>(1000, 7)}, {"isDel", false}}),
              Is(Code::NotFound));
  EXPECT_EQ(player.Ask("/user/setPvpInfo", {{"pvpInfo", "deck"}, {"claim", "last"}})["pvpInfo"], "deck");
}

TEST_F(HostileClientTest, AHostWhoseRequestsCostTheWorkerMuchGetsFewerTurns) {
  // Opponents that the server may take, a thousand in a body of some 100 KB, each of which costs it a few writes.
  WriteFileAtomically(folder / "settings.json", R"({"server_requests_per_second": 100})");
  server.emplace(file, std::vector<std::string>{"--cert", certificate, "--key", folder / "key.pem", "--settings",
                                                folder / "settings.json", "--allow-npc-upload"});
  BareClient uploader = From(kAttacker);
  uploader.LogIn("uploader");
  Json npcs = Json::array();
  for (int i = 0; i < 1000; ++i) {
    npcs.push_back({{"uid", fmt::format("PvpNpc_{}", i)},
                    {"nickName", fmt::format("npc{}", i)},
                    {"score", 1000 + i},
                    {"pvpInfo", "d"}});
  }
  const std::string upload = uploader.Body({{"npcs", npcs}});
  std::atomic<bool> going = true;
  std::atomic<int> served = 0;
  std::vector<std::jthread> uploaders;
  for (int i = 0; i < 7; ++i) {
    uploaders.emplace_back([&] {
      const Transport transport = HttpTransport(server->url, certificate, kAttacker);
      while (going) served += transport("/pvp/createNPC", upload).status == 200;
    });
  }
  std::this_thread::sleep_for(2s);
  const auto wait = BystanderWait();
  going = false;
  uploaders.clear();
  // Uploads ahead of each of its requests kept the bystander some 200 ms; weighed, an upload takes its host's turns
  // for a good part of a second, so that however fast the machine, few are served.
  // Some 25 are served in those 2 s, and unweighed some 140.
  constexpr int kFewUploads = 80;
  EXPECT_LT(served, kFewUploads) << "the bystander waited "
                                 << std::chrono::duration_cast<std::chrono::milliseconds>(wait).count() << " ms";
}

TEST_F(HostileClientTest, AHostsLargeBodiesTakeMoreOfItsTurns) {
  Start();
  BareClient sender = From(kAttacker);
  sender.LogIn("sender");
  // Turned away once parsed, at no cost to the database, but 1 MB to receive, decipher and read each.
  const std::string body = sender.BodyWith(R"("pvpInfo":"deck","x":)" + ManyValues(190'000));
  std::atomic<int> answered = 0;
  {
    const auto end = SteadyClock::now() + 3s;
    std::vector<std::jthread> senders;
    for (int i = 0; i < 16; ++i) {
      senders.emplace_back([&] {
        const Transport transport = HttpTransport(server->url, certificate, kAttacker);
        while (SteadyClock::now() < end) answered += transport("/user/setPvpInfo", body).status == 200;
      });
    }
  }
  // At 100 turns a second, and 5 for each such body, some 20 a second beside the first second's 100 turns; unweighed,
  // some 100 a second.
  EXPECT_LT(answered, 150);
  EXPECT_GT(answered, 10);
}

TEST_F(HostileClientTest, RequestsWhoseParsedFormIsLargeHoldLittleMemory) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "AddressSanitizer holds on to freed memory for a while";
#endif
  Start();
  const std::size_t before = server->ResidentBytes();
  std::string bodies[4];
  for (int host = 0; host < 4; ++host) {
    BareClient player = From(fmt::format("127.0.5.{}", host + 1).c_str());
    player.LogIn(fmt::format("player {}", host));
    std::string members = R"("pvpInfo":"deck","claim":"c","x":)" + ManyValues(170'000);
    const std::string sealed = player.BodyWith(members);
    bodies[host] = Request("/user/setPvpInfo", LengthOf(sealed), sealed);
  }
  std::list<TlsConnection> senders;
  for (int i = 0; i < 4 * 16; ++i) {
    senders.emplace_back(tls.get(), fmt::format("127.0.5.{}", 1 + i % 4).c_str(), server->port);
    senders.back().Send(bodies[i % 4]);
  }
  std::size_t peak = 0;
  for (int sample = 0; sample < 20; ++sample) {
    peak = std::max(peak, server->ResidentBytes());
    std::this_thread::sleep_for(100ms);
  }
  // Each such body once took some 18 MB, parsed, until the worker came to it.
  EXPECT_LT(peak - before, 200 * kMegabyte);
  EXPECT_LT(BystanderWait(), 1s);
}

TEST_F(HostileClientTest, HeadsOfLargeBodiesAloneHoldNoneOfTheBudget) {
  Start();
  std::list<TlsConnection> holders;
  // As many as would take the whole budget, were heads given their bodies' share.
  for (int i = 0; i < 16 * 16; ++i) {
    holders.emplace_back(tls.get(), fmt::format("127.0.6.{}", 1 + i % 16).c_str(), server->port);
    holders.back().Send(Request("/user/dataBackup", fmt::format("Content-Length: {}\r\n", kMegabyte)));
  }
  std::this_thread::sleep_for(200ms);
  BareClient bystander = From(kBystander);
  bystander.LogIn("bystander");
  EXPECT_EQ(bystander.RefusalOf("/user/dataBackup", {{"data", std::string(530'000, 'd')}}), 0);
}

TEST_F(HostileClientTest, UnreadRepliesHoldABoundedShareOfTheMemory) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "AddressSanitizer holds on to freed memory for a while";
#endif
  Start();
  std::string restores[8];
  for (int host = 0; host < 8; ++host) {
    BareClient player = From(fmt::format("127.0.7.{}", host + 1).c_str());
    player.LogIn(fmt::format("player {}", host));
    player.Ask("/user/dataBackup", {{"data", std::string(580'000, 'r')}});
    const std::string body = player.Body();
    for (int i = 0; i < 8; ++i) restores[host] += Request("/user/dataRestore", LengthOf(body), body);
  }
  const std::size_t before = server->ResidentBytes();
  std::list<TlsConnection> readers;
  for (int i = 0; i < 8 * 32; ++i) {
    readers.emplace_back(tls.get(), fmt::format("127.0.7.{}", 1 + i % 8).c_str(), server->port, 4096);
    readers.back().Send(restores[i % 8]);
  }
  std::size_t peak = 0;
  for (int sample = 0; sample < 20; ++sample) {
    peak = std::max(peak, server->ResidentBytes());
    std::this_thread::sleep_for(100ms);
  }
  // Each held a reply of about 1.3 MB, some 330 MB in all.
  EXPECT_LT(peak - before, 150 * kMegabyte);
  BareClient bystander = From(kBystander);
  bystander.LogIn("bystander");
  bystander.Ask("/user/dataBackup", {{"data", std::string(580'000, 'b')}});
  EXPECT_EQ(bystander.Ask("/user/dataRestore")["data"].get<std::string>().size(), 580'000u);
}

TEST_F(HostileClientTest, AHostsRequestsAreSpacedOutWhileOthersAreServed) {
  Start(R"({"server_requests_per_second": 20})");
  const std::string body = BareClient(nullptr).Body();
  std::string requests;
  for (int i = 0; i < 20; ++i) requests += Request("/game/status", LengthOf(body), body);
  std::list<TlsConnection> attackers;
  for (int i = 0; i < 8; ++i) {
    attackers.emplace_back(tls.get(), kAttacker, server->port);
    attackers.back().Send(requests);
  }
  EXPECT_LT(BystanderWait(), 1s);
  const std::size_t replies = Served(attackers, 200ms);
  // 160 requests, of which a second or two lets through some 20 beyond the first 20.
  EXPECT_LT(replies, 100u);
  EXPECT_GT(replies, 10u);
}

TEST_F(HostileClientTest, AHostIsChargedOnlyForTheRequestsThatAreServed) {
  Start(R"({"server_requests_per_second": 1})");
  const std::string body = BareClient(nullptr).Body();
  const std::string request = Request("/game/status", LengthOf(body), body);
  // Requests that wait their turn, each on a connection of its own, and more for as long as the server ends them at
  // once for a turn too far away; then the flood gives up and closes them all.
  std::atomic<bool> flooding = true;
  {
    std::vector<std::jthread> flood;
    for (int thread = 0; thread < 8; ++thread) {
      flood.emplace_back([&] {
        std::list<TlsConnection> waiting;
        while (flooding) {
          if (!waiting.emplace_back(tls.get(), kAttacker, server->port).Send(request) ||
              waiting.back().ClosedWithin(50ms)) {
            waiting.pop_back();
          }
        }
      });
    }
    std::this_thread::sleep_for(3s);
    flooding = false;
  }
  // The housemate's turn follows the few requests that were served.
  std::this_thread::sleep_for(200ms);
  TlsConnection housemate(tls.get(), kAttacker, server->port);
  housemate.Send(request);
  EXPECT_EQ(housemate.Status(), 200);
}

TEST_F(HostileClientTest, ConnectionsThatComeAndGoAreServedByTheThreadsThatServedTheOnesBefore) {
  Start();
  const std::string body = BareClient(nullptr).Body();
  const std::string request = Request("/game/status", LengthOf(body), body);
  const std::size_t idle = server->Threads().size();
  std::set<pid_t> seen;
  for (int round = 0; round < 40; ++round) {
    TlsConnection connection(tls.get(), fmt::format("127.0.8.{}", 1 + round % 8).c_str(), server->port);
    connection.Send(request);
    EXPECT_EQ(connection.Status(), 200);
    seen.merge(server->Threads());
  }
  // Making a thread for each connection and ending it takes locks of the whole process, for its stack and its memory,
  // which a crowd of hosts that come and go would have every other thread wait for. One connection after another, a
  // thread serves the next once it has closed the last.
  EXPECT_LE(seen.size(), idle + 4);
}

TEST_F(HostileClientTest, AHostOpensOnlySoManyConnectionsASecond) {
  Start();
  std::atomic<int> opened = 0;
  {
    const auto end = SteadyClock::now() + 1500ms;
    std::vector<std::jthread> openers;
    for (int thread = 0; thread < 8; ++thread) {
      openers.emplace_back([&] {
        while (SteadyClock::now() < end) opened += TlsConnection(tls.get(), kAttacker, server->port).Open();
      });
    }
  }
  // 32 at once and 32 a second after them, where there were a thousand or more before.
  EXPECT_LT(opened, 150);
  EXPECT_GT(opened, 20);
  EXPECT_LT(BystanderWait(), 1s);
}

TEST_F(HostileClientTest, TheAddressesOfOneIpv6NetworkAreSpacedOutAsOneHost) {
  std::vector<std::string> addresses{kIpv6Server};
  for (int i = 0; i < 8; ++i) addresses.push_back(fmt::format("2001:db8::a{}", i));
  if (!std::getenv(kInPrivateNetwork)) {
    const auto inside = RunInPrivateNetwork(addresses);
    if (!inside) GTEST_SKIP() << "unshare may not make a network here";
    EXPECT_EQ(inside->status, 0) << inside->output;
    return;
  }

  Start(R"({"server_requests_per_second": 20})", fmt::format("[{}]:0", kIpv6Server));
  const std::string body = BareClient(nullptr).Body();
  std::string requests;
  for (int i = 0; i < 20; ++i) requests += Request("/game/status", LengthOf(body), body);
  std::list<TlsConnection> attackers;
  for (std::size_t i = 1; i < addresses.size(); ++i) {
    attackers.emplace_back(tls.get(), addresses[i].c_str(), server->port);
    attackers.back().Send(requests);
  }
  std::this_thread::sleep_for(1s);
  const std::size_t replies = Served(attackers, 100ms);
  // Eight addresses of one /64, which as eight hosts would have had all 160 served.
  EXPECT_LT(replies, 100u);
  EXPECT_GT(replies, 10u);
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
