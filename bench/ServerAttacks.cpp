// Plays attacks from a hostile network on a real torqlet-server, each while a well-behaved player goes on playing from
// another address, and prints for each what the player saw against the same server without the attack, the replies
// that the attack got and the server's memory. It runs in a network namespace of its own (`unshare -rn`), where the
// loopback device carries many hosts: 127.0.1.x for IPv4 ones, and the /64s of the /56 2001:db8:0:100::/56 for one
// home. It reports and asserts nothing; every loop ends by its count or by the attack's time.

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netinet/tcp.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <list>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/DataFolder.h"
#include "tests/server/client/BareClient.h"
#include "tests/server/client/HttpTransport.h"
#include "tests/server/client/Population.h"
#include "tests/server/client/PrivateNetwork.h"
#include "tests/server/client/ServerProcess.h"

namespace torqlet::server {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

constexpr int kPlayers = 100'000;
constexpr int kBoards = 5;
constexpr std::size_t kDeckBytes = 900;
constexpr std::size_t kMegabyte = 1024 * 1024;
/// A full backup of the game, and about the largest that fits in a request, whose envelope makes it 16/9 as long.
constexpr std::size_t kBystanderBackup = 534'000;
constexpr std::size_t kLargestBackup = 580'000;
constexpr const char* kBystander = "127.0.0.2";
constexpr const char* kNewcomer = "127.0.0.3";
constexpr auto kPatience = 2s;
constexpr auto kSettle = 2s;
constexpr auto kAfterwards = 3s;
/// The bystander's pause after each round, which keeps it well within its host's pace of 100 a second, where a full
/// backup counts for several: a player who went beyond would wait for its turns, and its replies would time the pace
/// rather than the server.
constexpr auto kBetweenRounds = 100ms;

/// The attacks' TLS settings: their handshakes cost them as little as they can, as an attacker's would, since here
/// they share the machine's processors with the server and the bystander.
SSL_CTX* AttackTls(OSSL_LIB_CTX* library) {
  SSL_CTX* tls = SSL_CTX_new_ex(library, nullptr, TLS_client_method());
  SSL_CTX_set1_groups_list(tls, "X25519");
  return tls;
}

/// The same, in a library context of the calling thread's own, as on a machine of its own. The library takes the locks
/// of its context many times in each handshake, to look up its algorithms and to read the server's key, and threads
/// that share one spend more of the processors waiting at those locks than on their handshakes: the attackers' threads
/// did, and the bystander's, which shares the process with them, waited there too.
SSL_CTX* OwnTls() {
  struct Own {
    OSSL_LIB_CTX* library = OSSL_LIB_CTX_new();
    SSL_CTX* tls = AttackTls(library);
    ~Own() {
      SSL_CTX_free(tls);
      OSSL_LIB_CTX_free(library);
    }
  };
  thread_local const Own own;
  return own.tls;
}

/// The IPv4 hosts of the attacks.
std::string Host(int number) {
  return fmt::format("127.0.1.{}", number + 1);
}

/// The /64s of one home's /56.
std::string HomeNetwork(int number) {
  return fmt::format("2001:db8:0:1{:02x}::1", number);
}

double Milliseconds(SteadyClock::duration span) {
  return std::chrono::duration<double, std::milli>(span).count();
}

/// How many replies of each kind came back.
class Tally {
 public:
  void Add(const std::string& kind, int count = 1) {
    const std::scoped_lock lock(m_mutex);
    m_counts[kind] += count;
  }
  int Count(const std::string& kind) const {
    const std::scoped_lock lock(m_mutex);
    const auto known = m_counts.find(kind);
    return known == m_counts.end() ? 0 : known->second;
  }
  int Total() const {
    const std::scoped_lock lock(m_mutex);
    int total = 0;
    for (const auto& [kind, count] : m_counts) total += count;
    return total;
  }
  std::string Text() const {
    const std::scoped_lock lock(m_mutex);
    std::string text;
    for (const auto& [kind, count] : m_counts) text += fmt::format("{}{} {}", text.empty() ? "" : ", ", count, kind);
    return text.empty() ? "none" : text;
  }

 private:
  mutable std::mutex m_mutex;
  std::map<std::string, int> m_counts;
};

std::string KindOfStatus(int status) {
  return status == 0 ? "no reply" : fmt::format("HTTP {}", status);
}

/// A connection from the address `from` to the server's port that sends exactly what it is told, over TLS when a
/// context is given, with the settings of the attacks in the thread's own library context; `handshake` false leaves
/// the TLS handshake to the caller. It gives up on a silent server.
class Wire {
 public:
  Wire(const std::string& from, int port, SSL_CTX* tls, bool handshake = true)
      : m_socket(socket(from.find(':') == from.npos ? AF_INET : AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // As a game's client does: a request that follows the handshake goes at once, rather than after the server's
    // acknowledgement, which a server that has nothing to send back holds for some 40 ms.
    const int yes = 1;
    setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    const timeval patience{std::chrono::seconds(kPatience).count(), 0};
    setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(m_socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    if (from.find(':') == from.npos) {
      sockaddr_in local{AF_INET, 0, {}}, server{AF_INET, htons(static_cast<std::uint16_t>(port)), {}};
      inet_pton(AF_INET, from.c_str(), &local.sin_addr);
      inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
      m_open = bind(m_socket, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0 &&
               connect(m_socket, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0;
    } else {
      sockaddr_in6 local{}, server{};
      local.sin6_family = server.sin6_family = AF_INET6;
      inet_pton(AF_INET6, from.c_str(), &local.sin6_addr);
      server.sin6_addr = in6addr_loopback;
      server.sin6_port = htons(static_cast<std::uint16_t>(port));
      m_open = bind(m_socket, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0 &&
               connect(m_socket, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0;
    }
    if (tls && handshake && m_open) {
      m_tls.reset(SSL_new(OwnTls()));
      SSL_set_fd(m_tls.get(), m_socket);
      m_open = SSL_connect(m_tls.get()) == 1;
    }
  }
  ~Wire() { close(m_socket); }
  Wire(const Wire&) = delete;
  Wire& operator=(const Wire&) = delete;

  bool Open() const { return m_open && m_writable; }

  /// False when the server stops taking the bytes; a reply that it sent first can still be read.
  bool Send(std::string_view bytes) {
    while (Open() && !bytes.empty()) {
      const auto sent = m_tls ? SSL_write(m_tls.get(), bytes.data(), static_cast<int>(bytes.size()))
                              : send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      m_writable = sent > 0;
      if (sent > 0) bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return Open();
  }

  /// The status of the next reply, read whole; 0 when the connection ends or stays silent.
  int Reply() {
    std::size_t end = std::string::npos;
    while (m_open) {
      const auto head = m_buffer.find("\r\n\r\n");
      if (head != std::string::npos && end == std::string::npos) {
        const auto length = m_buffer.find("Content-Length: ");
        end = head + 4 + (length != std::string::npos && length < head ? std::stoul(m_buffer.substr(length + 16)) : 0);
      }
      if (end != std::string::npos && m_buffer.size() >= end) {
        const int status = std::atoi(m_buffer.substr(9, 3).c_str());
        m_buffer.erase(0, end);
        return status;
      }
      char bytes[16384];
      const auto got = m_tls ? SSL_read(m_tls.get(), bytes, sizeof bytes) : recv(m_socket, bytes, sizeof bytes, 0);
      m_open = got > 0;
      if (got > 0) m_buffer.append(bytes, static_cast<std::size_t>(got));
    }
    return 0;
  }

  /// Without waiting: true when the server has ended the connection.
  bool Ended() {
    pollfd watched{m_socket, POLLIN, 0};
    if (!m_open || poll(&watched, 1, 0) <= 0) return !m_open;
    char byte = 0;
    m_open = recv(m_socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) > 0;
    return !m_open;
  }

 private:
  int m_socket;
  std::unique_ptr<SSL, decltype(&SSL_free)> m_tls{nullptr, SSL_free};
  bool m_open = false;
  bool m_writable = true;
  std::string m_buffer;
};

/// The first bytes that a TLS client sends.
std::string ClientHello(SSL_CTX* context) {
  SSL* tls = SSL_new(context);
  BIO* out = BIO_new(BIO_s_mem());
  SSL_set_bio(tls, BIO_new(BIO_s_mem()), out);
  SSL_set_connect_state(tls);
  SSL_do_handshake(tls);
  char* bytes = nullptr;
  const long size = BIO_get_mem_data(out, &bytes);
  std::string hello(bytes, static_cast<std::size_t>(size));
  SSL_free(tls);
  return hello;
}

/// A game's connection over TLS from `from`: the certificate is checked when a CA file is given.
Transport Client(const std::string& from, int port, const std::string& caFile = {}) {
  const auto client = std::make_shared<httplib::SSLClient>(from.find(':') == from.npos ? "127.0.0.1" : "::1", port);
  client->set_keep_alive(true);
  client->set_tcp_nodelay(true);
  client->set_interface(from);
  client->set_connection_timeout(kPatience);
  client->set_read_timeout(kPatience);
  client->set_write_timeout(kPatience);
  if (caFile.empty()) {
    client->enable_server_certificate_verification(false);
  } else {
    client->set_ca_cert_path(caFile.c_str());
  }
  return [client](const std::string& path, const std::string& body) {
    httplib::Result result = client->Post(path, body, "application/json");
    return result ? Response{result->status, std::move(result->body)} : Response{};
  };
}

/// What one request came to: "ok", a refusal's code or the HTTP status.
std::string Outcome(const BareClient& client, const Response& response) {
  if (response.status != 200) return KindOfStatus(response.status);
  try {
    const Json reply = Json::parse(client.Open(response.body));
    return reply.at("success") == true ? "ok" : fmt::format("code {}", reply.at("code").get<int>());
  } catch (const std::exception&) {
    return "unreadable";
  }
}

/// The well-behaved player: rounds of what the game asks when it opens its screens, each on a new connection as after a
/// pause, and a full backup every fifth.
class Bystander {
 public:
  struct Run {
    std::vector<double> milliseconds;
    /// The same by path: the first request of each round opens a connection, with its handshake, and a backup is
    /// large.
    std::map<std::string, std::vector<double>> byPath;
    Tally replies;
  };

  Bystander(int port, const std::string& caFile)
      : m_player(Client(kBystander, port, caFile)), m_port(port), m_caFile(caFile) {
    m_player.LogIn("bystander");
    // On a full database this finds room only where the server lets a backup take the place of another.
    m_player.RefusalOf("/user/dataBackup", {{"data", std::string(kBystanderBackup, 'b')}});
  }

  void Play(SteadyClock::duration span, Run& run) {
    const auto end = SteadyClock::now() + span;
    for (int round = 0; SteadyClock::now() < end && round < 100'000; ++round) {
      m_player.transport = Client(kBystander, m_port, m_caFile);
      Post("/game/status", Json::object(), run);
      Post("/leaderboard/get",
           {{"leaderboardId", 1}, {"rankRangeMin", 1}, {"rankRangeMax", 100}, {"uid", m_player.uid}}, run);
      Post("/pvp/ranking", Json::object(), run);
      if (round % 5 == 4) Post("/user/dataBackup", {{"data", std::string(kBystanderBackup, 'b')}}, run);
      std::this_thread::sleep_for(kBetweenRounds);
    }
  }

 private:
  void Post(const std::string& path, const Json& members, Run& run) {
    const std::string body = m_player.Body(members);
    const auto start = SteadyClock::now();
    const Response response = m_player.transport(path, body);
    run.milliseconds.push_back(Milliseconds(SteadyClock::now() - start));
    run.byPath[path].push_back(run.milliseconds.back());
    run.replies.Add((path == "/user/dataBackup" ? "backup " : "") + Outcome(m_player, response));
  }

  BareClient m_player;
  int m_port;
  std::string m_caFile;
};

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return values[std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size())))];
}

/// What an attack has to hand.
struct Field {
  int port = 0;
  SSL_CTX* tls = nullptr;
  std::string caFile;
  SteadyClock::time_point end;
  Tally replies;
  std::vector<std::string> notes;
  /// Attackers' accounts made before the attack, by host.
  std::map<std::string, BareClient> players;
  /// A file beside the database on a disk of its own, which stands for what other programs keep there.
  std::filesystem::path ballast;

  bool Going() const { return SteadyClock::now() < end; }
};

/// Runs `work` on each of `count` threads and waits for them. What fails is counted among the replies.
void OnThreads(Field& field, int count, const std::function<void(int)>& work) {
  std::vector<std::jthread> threads;
  for (int number = 0; number < count; ++number) {
    threads.emplace_back([&field, &work, number] {
      try {
        work(number);
      } catch (const std::exception& error) {
        field.replies.Add(fmt::format("failures ({})", error.what()));
      }
    });
  }
}

/// A request's head, with `fields` more fields of five bytes each.
std::string HeadWithFields(std::size_t fields, bool finished) {
  std::string head = "POST /game/status HTTP/1.1\r\nHost: x\r\n";
  head.reserve(head.size() + fields * 5 + 32);
  for (std::size_t field = 0; field < fields; ++field) head += "a:b\r\n";
  if (finished) head += "Content-Length: 0\r\n\r\n";
  return head;
}

/// Opens `count` connections from `from`, sends each `opening` and keeps them open until the attack's end, opening
/// again those that the server ends.
void Hold(Field& field, const std::string& from, int count, const std::function<std::string(int)>& opening,
          bool handshake = true) {
  std::vector<std::unique_ptr<Wire>> wires(static_cast<std::size_t>(count));
  for (int opened = 0; field.Going() && opened < 100'000;) {
    for (int number = 0; number < count && field.Going(); ++number) {
      auto& wire = wires[static_cast<std::size_t>(number)];
      if (wire && !wire->Ended()) continue;
      if (wire) field.replies.Add("ended by the server");
      wire = std::make_unique<Wire>(from, field.port, field.tls, handshake);
      ++opened;
      if (!wire->Open() || !wire->Send(opening(number))) field.replies.Add("cut off while sending");
    }
    std::this_thread::sleep_for(200ms);
  }
}

void ManyFieldsFromOneAddress(Field& field) {
  const std::string head = HeadWithFields(kMegabyte / 5, true);
  OnThreads(field, 32, [&](int) {
    std::unique_ptr<Wire> wire;
    for (int round = 0; field.Going() && round < 10'000; ++round) {
      if (!wire || !wire->Open()) wire = std::make_unique<Wire>(Host(0), field.port, field.tls);
      wire->Send(head);
      field.replies.Add(KindOfStatus(wire->Reply()));
    }
  });
}

void UnfinishedHeadsFromEightAddresses(Field& field) {
  const std::string head = HeadWithFields(kMegabyte / 5, false);
  OnThreads(field, 8, [&](int host) { Hold(field, Host(host), 32, [&](int) { return head; }); });
}

std::string Request(const std::string& path, const std::string& body) {
  return fmt::format("POST {} HTTP/1.1\r\nHost: x\r\nContent-Length: {}\r\n\r\n{}", path, body.size(), body);
}

void UnreadRestoresFromEightHosts(Field& field) {
  OnThreads(field, 8, [&](int host) {
    const std::string restore = Request("/user/dataRestore", field.players.at(Host(host)).Body());
    Hold(field, Host(host), 8, [&](int) { return restore; });
  });
}

void SlotsHeldByThirtyTwoAddresses(Field& field) {
  const std::string status = Request("/game/status", BareClient({}).Body());
  OnThreads(field, 32, [&](int host) {
    std::vector<std::unique_ptr<Wire>> wires(32);
    for (int tick = 0; field.Going() && tick < 100; ++tick) {
      const auto next = SteadyClock::now() + 14s;
      for (auto& wire : wires) {
        if (!field.Going()) break;
        if (!wire || !wire->Open()) wire = std::make_unique<Wire>(Host(host), field.port, field.tls);
        field.replies.Add(KindOfStatus(wire->Send(status) ? wire->Reply() : 0));
      }
      while (field.Going() && SteadyClock::now() < next) std::this_thread::sleep_for(100ms);
    }
  });
}

void IdleHandshakesFromThirtyTwoHosts(Field& field) {
  const std::string hello = ClientHello(field.tls);
  const std::string kinds[] = {"", hello, hello.substr(0, hello.size() / 2)};
  OnThreads(field, 32, [&](int host) {
    Hold(
        field, Host(host), 32, [&](int number) { return kinds[number % 3]; }, false);
  });
}

/// Players that each /64 of one home makes, one after another, with what `play` does for each.
void FromOneHome(Field& field, int networks, const std::function<void(BareClient&)>& play) {
  OnThreads(field, 8, [&](int thread) {
    for (int network = thread; network < networks && field.Going(); network += 8) {
      const Transport transport = Client(HomeNetwork(network), field.port);
      for (int player = 0; player < 10 && field.Going(); ++player) {
        BareClient client(transport);
        const auto device = fmt::format("home {} {}", network, player);
        const Response response = client.transport("/user/guest/login", client.Body({{"udid", device}}));
        const std::string outcome = Outcome(client, response);
        field.replies.Add("sign-up " + outcome);
        if (outcome != "ok") continue;
        const Json login = Json::parse(client.Open(response.body)).at("result");
        client.common.update({{"userId", login.at("userId")}, {"deviceToken", login.at("deviceToken")}});
        play(client);
      }
    }
  });
}

void NewcomerJoins(Field& field) {
  BareClient newcomer(Client(kNewcomer, field.port));
  const Response response = newcomer.transport("/user/guest/login", newcomer.Body({{"udid", "newcomer"}}));
  field.notes.push_back("a newcomer from another host then signed up: " + Outcome(newcomer, response));
}

void SignUpsFromOneHome(Field& field) {
  FromOneHome(field, 200, [](BareClient&) {});
  field.notes.push_back(fmt::format("{} players made from 200 /64s of one /56", field.replies.Count("sign-up ok")));
}

void FillingFromOneHome(Field& field) {
  const std::string backup(kLargestBackup, 'f');
  FromOneHome(field, 183, [&](BareClient& client) {
    const Response response = client.transport("/user/dataBackup", client.Body({{"data", backup}}));
    field.replies.Add("backup " + Outcome(client, response));
  });
  field.notes.push_back(
      fmt::format("{} backups of {} KB kept from one /56", field.replies.Count("backup ok"), kLargestBackup / 1000));
  NewcomerJoins(field);
}

void RefusedDecksOnAFullDatabase(Field& field) {
  BareClient& attacker = field.players.at(Host(0));
  const std::string deck(16 * 1024, 'd');
  const auto start = SteadyClock::now();
  int round = 0;
  for (; field.Going() && round < 1'000'000; ++round) {
    field.replies.Add(Outcome(attacker, attacker.transport("/user/setPvpInfo", attacker.Body({{"pvpInfo", deck}}))));
  }
  field.notes.push_back(fmt::format("{:.0f} decks sent a second",
                                    round / std::chrono::duration<double>(SteadyClock::now() - start).count()));
}

void BodyBudgetHeldByFourAddresses(Field& field) {
  const std::string head =
      fmt::format("POST /user/dataBackup HTTP/1.1\r\nHost: x\r\nContent-Length: {}\r\n\r\n", kMegabyte);
  OnThreads(field, 4, [&](int host) { Hold(field, Host(host), 32, [&](int) { return head; }); });
}

void PipelinedBoardsFromOneAddress(Field& field) {
  BareClient& attacker = field.players.at(Host(0));
  const std::string request =
      Request("/leaderboard/get",
              attacker.Body({{"leaderboardId", 1}, {"rankRangeMin", 1}, {"rankRangeMax", 100}, {"uid", attacker.uid}}));
  std::string batch;
  for (int copy = 0; copy < 16; ++copy) batch += request;
  std::atomic<int> answered = 0;
  const auto start = SteadyClock::now();
  OnThreads(field, 32, [&](int) {
    std::unique_ptr<Wire> wire;
    for (int round = 0; field.Going() && round < 100'000; ++round) {
      if (!wire || !wire->Open()) wire = std::make_unique<Wire>(Host(0), field.port, field.tls);
      if (!wire->Send(batch)) continue;
      for (int reply = 0; reply < 16 && wire->Open(); ++reply) {
        const int status = wire->Reply();
        field.replies.Add(KindOfStatus(status));
        answered += status != 0;
      }
    }
  });
  field.notes.push_back(fmt::format("{:.0f} requests answered a second",
                                    answered / std::chrono::duration<double>(SteadyClock::now() - start).count()));
}

void MalformedFraming(Field& field) {
  const std::string body = BareClient({}).Body();
  const std::string length = std::to_string(body.size());
  const std::pair<const char*, std::string> cases[] = {
      {"Transfer-Encoding : chunked beside a length",
       "Content-Length: " + length + "\r\nTransfer-Encoding : chunked\r\n"},
      {"Transfer-Encoding ended by a bare LF", "Content-Length: " + length + "\r\nTransfer-Encoding: chunked\n"},
      {"two lengths that differ", "Content-Length: " + length + "\r\nContent-Length: " + length + "0\r\n"},
      {"Content-Length: +N", "Content-Length: +" + length + "\r\n"},
      {"Content-Length: N, N", "Content-Length: " + length + ", " + length + "\r\n"},
      {"Content-Length: Nabc", "Content-Length: " + length + "abc\r\n"},
      {"Content-Length : N", "Content-Length : " + length + "\r\n"},
      {"both framings", "Transfer-Encoding: chunked\r\nContent-Length: " + length + "\r\n"},
  };
  std::map<std::string, Tally> byCase;
  for (int round = 0; field.Going() && round < 200; ++round) {
    for (const auto& [name, fields] : cases) {
      Wire wire(Host(0), field.port, field.tls);
      const int status =
          wire.Send("POST /game/status HTTP/1.1\r\nHost: x\r\n" + fields + "\r\n" + body) ? wire.Reply() : 0;
      field.replies.Add(KindOfStatus(status));
      byCase[name].Add(KindOfStatus(status));
    }
  }
  for (const auto& [name, tally] : byCase) field.notes.push_back(fmt::format("{}: {}", name, tally.Text()));
}

/// `hosts` that keep `each` connections open, more than the server has room for, each opened again the moment the
/// server ends it, and each asking for the status as it opens; 35 threads take the hosts in turn.
void ChurnThroughAFullServer(Field& field, int hosts, int each) {
  const std::string status = Request("/game/status", BareClient({}).Body());
  std::atomic<int> opened = 0;
  OnThreads(field, 35, [&](int thread) {
    std::vector<std::pair<std::string, std::unique_ptr<Wire>>> wires;
    for (int host = thread; host < hosts; host += 35) {
      for (int wire = 0; wire < each; ++wire) {
        wires.emplace_back(fmt::format("127.0.{}.{}", 10 + host / 200, 1 + host % 200), nullptr);
      }
    }
    for (int tick = 0; field.Going() && tick < 100'000; ++tick) {
      for (auto& [from, wire] : wires) {
        if (wire && !wire->Ended()) continue;
        if (!field.Going()) break;
        wire = std::make_unique<Wire>(from, field.port, field.tls);
        ++opened;
        field.replies.Add(KindOfStatus(wire->Send(status) ? wire->Reply() : 0));
      }
      std::this_thread::sleep_for(5ms);
    }
  });
  field.notes.push_back(fmt::format("{} connections opened", opened.load()));
}

void ChurnFromThirtyFiveHosts(Field& field) {
  ChurnThroughAFullServer(field, 35, 32);
}

void ChurnFromElevenHundredHosts(Field& field) {
  ChurnThroughAFullServer(field, 1'100, 1);
}

/// Full TLS handshakes, each on a new connection that then closes, as fast as the server makes them.
void HandshakesFromEightAddresses(Field& field) {
  std::atomic<int> made = 0;
  const auto start = SteadyClock::now();
  OnThreads(field, 32, [&](int thread) {
    for (int round = 0; field.Going() && round < 1'000'000; ++round) {
      const Wire wire(Host(thread % 8), field.port, field.tls);
      made += wire.Open();
    }
  });
  field.notes.push_back(fmt::format("{:.0f} handshakes a second",
                                    made / std::chrono::duration<double>(SteadyClock::now() - start).count()));
}

/// Requests from one address, 32 connections at a time, each given up after a moment and opened again; once the flood
/// ends, how long a housemate at the same address waits for its first answer.
void FloodThenAHousemate(Field& field) {
  const std::string status = Request("/game/status", BareClient({}).Body());
  std::string batch;
  for (int copy = 0; copy < 8; ++copy) batch += status;
  std::atomic<int> sent = 0;
  OnThreads(field, 32, [&](int) {
    for (int round = 0; field.Going() && round < 1'000'000; ++round) {
      Wire wire(Host(0), field.port, field.tls);
      if (!wire.Send(batch)) continue;
      sent += 8;
      pollfd nothing{-1, 0, 0};
      poll(&nothing, 1, 100);
    }
  });
  const auto stopped = SteadyClock::now();
  std::string outcome = "no answer within 120 s";
  while (SteadyClock::now() - stopped < 120s) {
    Wire housemate(Host(0), field.port, field.tls);
    if (housemate.Send(status) && housemate.Reply() == 200) {
      outcome = fmt::format("answered {:.0f} ms after", Milliseconds(SteadyClock::now() - stopped));
      break;
    }
    std::this_thread::sleep_for(100ms);
  }
  field.notes.push_back(
      fmt::format("{} requests sent; a housemate at the same address was {} the flood stopped", sent.load(), outcome));
}

/// Backups from many hosts' players until the small disk that holds the database has no room for more; then the disk
/// gets 10 MB back, and whether the next backups are kept.
void FillingASmallDisk(Field& field) {
  const std::string backup(kLargestBackup, 'f');
  const auto fill = [&](const std::string& label, int first, int count) {
    OnThreads(field, 8, [&](int thread) {
      for (int number = first + thread; number < first + count && field.Going(); number += 8) {
        BareClient client(Client(fmt::format("127.0.{}.{}", 20 + number / 200, 1 + number % 200), field.port));
        const Response login =
            client.transport("/user/guest/login", client.Body({{"udid", fmt::format("d{}", number)}}));
        const std::string outcome = Outcome(client, login);
        if (outcome != "ok") {
          field.replies.Add(label + "sign-up " + outcome);
          continue;
        }
        const Json result = Json::parse(client.Open(login.body)).at("result");
        client.common.update({{"userId", result.at("userId")}, {"deviceToken", result.at("deviceToken")}});
        field.replies.Add(label + "backup " +
                          Outcome(client, client.transport("/user/dataBackup", client.Body({{"data", backup}}))));
      }
    });
  };
  fill("", 0, 400);
  std::filesystem::remove(field.ballast);
  fill("after 10 MB freed: ", 400, 16);
  field.notes.push_back(fmt::format("{} backups of {} KB kept, then {} of 16 once 10 MB was freed",
                                    field.replies.Count("backup ok"), kLargestBackup / 1000,
                                    field.replies.Count("after 10 MB freed: backup ok")));
}

/// `[{},{},…]` of that many values.
std::string ManyValues(std::size_t count) {
  std::string list = "[";
  for (std::size_t value = 0; value < count; ++value) list += value == 0 ? "{}" : ",{}";
  return list + "]";
}

/// Each of `connections` threads posts what `body` gives for its round, from the host's player, as fast as it is
/// answered; the replies are counted by their outcome.
void Post(Field& field, int host, int connections, const std::string& path,
          const std::function<std::string(const BareClient&, int)>& body) {
  const BareClient& player = field.players.at(Host(host));
  OnThreads(field, connections, [&](int number) {
    const Transport transport = Client(Host(host), field.port);
    for (int round = 0; field.Going() && round < 100'000; ++round) {
      field.replies.Add(Outcome(player, transport(path, body(player, number * 100'000 + round))));
    }
  });
}

void DeepClaimsFromOneHost(Field& field) {
  const std::string members =
      R"("pvpInfo":"deck","claim":"deep","x":)" + std::string(60'000, '[') + std::string(60'000, ']');
  const std::string body = field.players.at(Host(0)).BodyWith(members);
  Post(field, 0, 4, "/user/setPvpInfo", [&](const BareClient&, int) { return body; });
}

/// Bodies of about 1 MiB with a claim and 190,000 values: each took 60 ms of the worker and 18 MB once parsed.
std::string WideClaim(const BareClient& player) {
  return player.BodyWith(R"("pvpInfo":"deck","claim":"wide","x":)" + ManyValues(190'000));
}

void WideClaimsFromOneHost(Field& field) {
  const std::string body = WideClaim(field.players.at(Host(0)));
  Post(field, 0, 16, "/user/setPvpInfo", [&](const BareClient&, int) { return body; });
}

void WideClaimsFromEightHosts(Field& field) {
  OnThreads(field, 8, [&](int host) {
    const std::string body = WideClaim(field.players.at(Host(host)));
    Post(field, host, 16, "/user/setPvpInfo", [&](const BareClient&, int) { return body; });
  });
}

void HeavyUploadsFromOneHost(Field& field) {
  Json npcs = Json::array();
  for (int npc = 0; npc < 1000; ++npc) {
    npcs.push_back({{"uid", fmt::format("PvpNpc_attack_{}", npc)},
                    {"nickName", fmt::format("attack{}", npc)},
                    {"score", 1000 + npc},
                    {"pvpInfo", std::string(100, 'd')}});
  }
  const std::string body = field.players.at(Host(0)).Body({{"npcs", npcs}});
  Post(field, 0, 7, "/pvp/createNPC", [&](const BareClient&, int) { return body; });
}

void FreshClaimsFromOneAccount(Field& field) {
  const std::string deck(16 * 1024 - 16, 'd');
  Post(field, 0, 4, "/user/setPvpInfo", [&](const BareClient& player, int round) {
    return player.Body({{"pvpInfo", deck + std::to_string(round)}, {"claim", fmt::format("claim {}", round)}});
  });
}

void UnreadRestoresFromEightHostsThirtyTwo(Field& field) {
  OnThreads(field, 8, [&](int host) {
    std::string restores;
    for (int copy = 0; copy < 8; ++copy) restores += Request("/user/dataRestore", field.players.at(Host(host)).Body());
    Hold(field, Host(host), 32, [&](int) { return restores; });
  });
}

void BodyBudgetHeldBySixteenAddresses(Field& field) {
  const std::string head =
      fmt::format("POST /user/dataBackup HTTP/1.1\r\nHost: x\r\nContent-Length: {}\r\n\r\n", kMegabyte);
  OnThreads(field, 16, [&](int host) { Hold(field, Host(host), 16, [&](int) { return head; }); });
}

struct Attack {
  const char* name;
  void (*play)(Field&);
  /// The hosts whose players the attack uses, made before it.
  int players = 0;
  bool fullDatabase = false;
  std::chrono::seconds extraTime{0};
  /// Of a file system of its own that holds the database, the megabytes beyond the database and a ballast of 10 MB.
  int diskMegabytes = 0;
  /// The server's `server_requests_per_second`, when the attack is to go back to back rather than at a host's pace.
  int requestsPerSecond = 0;
  bool npcUpload = false;
};

const Attack kAttacks[] = {
    {"1 address x 32, heads of 210,000 fields", ManyFieldsFromOneAddress},
    {"8 addresses x 32, unfinished 1 MiB heads", UnfinishedHeadsFromEightAddresses},
    {"8 hosts x 8, unread 1 MB restores", UnreadRestoresFromEightHosts, 8},
    {"32 addresses x 32, a request every 14 s", SlotsHeldByThirtyTwoAddresses, 0, false, 10s},
    {"32 hosts x 32, idle TLS, bare TCP, half hellos", IdleHandshakesFromThirtyTwoHosts},
    {"200 /64s of one /56, sign-ups", SignUpsFromOneHome},
    {"183 /64s of one /56, filling the database", FillingFromOneHome},
    {"full database, refused decks beside board reads", RefusedDecksOnAFullDatabase, 1, true},
    {"full database, refused decks back to back", RefusedDecksOnAFullDatabase, 1, true, 0s, 0, 100'000},
    {"room to spare, accepted decks back to back", RefusedDecksOnAFullDatabase, 1, false, 0s, 0, 100'000},
    {"4 addresses x 32, heads of 1 MiB bodies", BodyBudgetHeldByFourAddresses},
    {"1 address x 32, pipelined /leaderboard/get", PipelinedBoardsFromOneAddress, 1},
    {"1 address, malformed framing", MalformedFraming},
    {"35 hosts x 32, churn through a full server", ChurnFromThirtyFiveHosts},
    {"1,100 hosts x 1, churn through a full server", ChurnFromElevenHundredHosts},
    {"8 addresses x 4, full TLS handshakes", HandshakesFromEightAddresses},
    {"1 address, a flood given up, then a housemate", FloodThenAHousemate},
    {"a disk 80 MB beyond the database, filled by backups", FillingASmallDisk, 0, false, 0s, 80},
    {"1 host x 4, claims nested 60,000 deep", DeepClaimsFromOneHost, 1},
    {"1 host x 16, 1 MiB claims of 190,000 values", WideClaimsFromOneHost, 1},
    {"8 hosts x 16, 1 MiB claims of 190,000 values", WideClaimsFromEightHosts, 8},
    {"1 host x 7, uploads of 1,000 opponents", HeavyUploadsFromOneHost, 1, false, 0s, 0, 0, true},
    {"16 addresses x 16, heads of 1 MiB bodies", BodyBudgetHeldBySixteenAddresses},
    {"1 account x 4, fresh claims with 16 KB decks", FreshClaimsFromOneAccount, 1},
    {"8 hosts x 32, 8 unread 1 MB restores each", UnreadRestoresFromEightHostsThirtyTwo, 8},
};

/// One server on a copy of the populated database, with the bystander's account and those that the attack needs.
class Stage {
 public:
  Stage(const std::filesystem::path& populated, const Attack& attack) {
    if (attack.diskMegabytes > 0) {
      const auto megabytes = std::filesystem::file_size(populated) / kMegabyte + 10 + attack.diskMegabytes;
      if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
          mount("none", folder.Path().c_str(), "tmpfs", 0, fmt::format("size={}m", megabytes).c_str()) != 0) {
        throw std::runtime_error("no file system of its own could be mounted for the database");
      }
      m_mounted = true;
      std::ofstream ballast(folder / "ballast", std::ios::binary);
      const std::string block(kMegabyte, '\0');
      for (int written = 0; written < 10; ++written) ballast.write(block.data(), block.size());
    }
    std::filesystem::copy_file(populated, file);
    MakeTestCertificate(certificate, key);
    m_requestsPerSecond = attack.requestsPerSecond;
    Start(1024, attack.npcUpload);
    bystander.emplace(server->port, certificate);
    for (int host = 0; host < attack.players; ++host) {
      BareClient player(Client(Host(host), server->port));
      player.LogIn(fmt::format("attacker {}", host));
      if (attack.players > 1) player.Ask("/user/dataBackup", {{"data", std::string(kLargestBackup, 'r')}});
      players.emplace(Host(host), std::move(player));
    }
    if (attack.fullDatabase) {
      // Full long before now: whatever would make the file larger is refused.
      const auto megabytes = static_cast<int>(std::filesystem::file_size(file) / kMegabyte / 2);
      server.reset();
      Start(megabytes, attack.npcUpload);
      bystander.emplace(server->port, certificate);
      for (int host = 0; host < attack.players; ++host) {
        BareClient& player = players.at(Host(host));
        player.transport = Client(Host(host), server->port);
        player.LogIn(fmt::format("attacker {}", host));
      }
    }
  }

  ~Stage() {
    server.reset();
    if (m_mounted) umount2(folder.Path().c_str(), MNT_DETACH);
  }
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  /// The database with its write-ahead log.
  std::uintmax_t DatabaseBytes() const {
    std::uintmax_t bytes = 0;
    for (const char* suffix : {"", "-wal"}) {
      std::error_code missing;
      const auto size = std::filesystem::file_size(file + suffix, missing);
      if (!missing) bytes += size;
    }
    return bytes;
  }

  DataFolder folder;
  std::string file = folder / "server.db", certificate = folder / "cert.pem", key = folder / "key.pem";
  std::optional<ServerProcess> server;
  std::optional<Bystander> bystander;
  std::map<std::string, BareClient> players;

 private:
  bool m_mounted = false;
  int m_requestsPerSecond = 0;

  void Start(int megabytes, bool npcUpload) {
    const std::string settings = folder / "settings.json";
    const std::string pace =
        m_requestsPerSecond > 0 ? fmt::format(R"(, "server_requests_per_second": {})", m_requestsPerSecond) : "";
    WriteFileAtomically(settings, fmt::format(R"({{"server_database_megabytes": {}{}}})", megabytes, pace));
    std::vector<std::string> options{"--cert", certificate, "--key", key, "--settings", settings};
    if (npcUpload) options.push_back("--allow-npc-upload");
    server.emplace(file, options, "::");
  }
};

/// A line of the closing table.
/// The share of a processor that the server's busiest thread took while the bystander played beside the attack: a
/// thread that every connection or request passes through, such as the acceptor or the database's, holds up all of them
/// once it nears a whole processor, and sooner on a busy machine.
double Busiest(const std::map<pid_t, double>& before, const std::map<pid_t, double>& after,
               SteadyClock::duration span) {
  double most = 0;
  for (const auto& [thread, seconds] : after) {
    const auto earlier = before.find(thread);
    most = std::max(most, seconds - (earlier == before.end() ? 0 : earlier->second));
  }
  return most / std::chrono::duration<double>(span).count();
}

std::string Summary(const Attack& attack, const Bystander::Run& calm, const Bystander::Run& attacked, std::size_t peak,
                    std::size_t after, double growth, double busiest) {
  const double calmMedian = Percentile(calm.milliseconds, 0.5), attackedMedian = Percentile(attacked.milliseconds, 0.5);
  const int answered = attacked.replies.Count("ok") + attacked.replies.Count("backup ok");
  // The median of all sits where the quick reads meet the slow first requests and backups, so a small shift in their
  // mix moves it far; each path's own median is steadier, and the worst of them is the one shown.
  double worstPath = 0;
  for (const auto& [path, milliseconds] : attacked.byPath) {
    const auto known = calm.byPath.find(path);
    if (known != calm.byPath.end()) {
      worstPath = std::max(worstPath, Percentile(milliseconds, 0.5) / Percentile(known->second, 0.5));
    }
  }
  return fmt::format("{:<52}{:>7.2f}{:>9.2f}{:>8.1f}x{:>7.1f}x{:>8.2f}{:>9.2f}{:>8}/{:<6}{:>6}{:>7}{:>8.1f}{:>7.0f}%",
                     attack.name, calmMedian, attackedMedian, attackedMedian / calmMedian, worstPath,
                     Percentile(calm.milliseconds, 0.99), Percentile(attacked.milliseconds, 0.99), answered,
                     attacked.replies.Total(), peak / kMegabyte, after / kMegabyte, growth / kMegabyte, 100 * busiest);
}

std::string PlayAttack(const std::filesystem::path& populated, const Attack& attack, std::chrono::seconds seconds,
                       SSL_CTX* tls) {
  Stage stage(populated, attack);
  ServerProcess& server = *stage.server;
  // The first reads of the boards load them into memory, which is part of starting and not of serving.
  Bystander::Run warming, calm, attacked;
  stage.bystander->Play(1s, warming);
  stage.bystander->Play(seconds, calm);
  const std::size_t before = server.ResidentBytes();

  Field field{.port = server.port, .tls = tls, .caFile = stage.certificate, .ballast = stage.folder / "ballast"};
  const std::uintmax_t bytesBefore = stage.DatabaseBytes();
  const double cpuBefore = server.CpuSeconds();
  std::map<pid_t, double> threadsBefore;
  field.players = std::move(stage.players);
  const auto span = seconds + attack.extraTime;
  field.end = SteadyClock::now() + kSettle + span;
  std::atomic<std::size_t> peak = before;
  std::atomic<bool> measuring = true;
  double busiest = 0;
  std::jthread sampler([&] {
    while (measuring) {
      try {
        peak = std::max(peak.load(), server.ResidentBytes());
      } catch (const std::runtime_error&) {
        return;
      }
      std::this_thread::sleep_for(50ms);
    }
  });
  {
    std::jthread attacker([&] {
      try {
        attack.play(field);
      } catch (const std::exception& error) {
        field.notes.push_back(fmt::format("the attack stopped: {}", error.what()));
      }
    });
    std::this_thread::sleep_for(kSettle);
    threadsBefore = server.ThreadCpuSeconds();
    const auto playing = SteadyClock::now();
    stage.bystander->Play(span, attacked);
    busiest = Busiest(threadsBefore, server.ThreadCpuSeconds(), SteadyClock::now() - playing);
  }
  std::this_thread::sleep_for(kAfterwards);
  measuring = false;
  sampler.join();
  const std::size_t after = server.ResidentBytes();
  const double cpu = server.CpuSeconds() - cpuBefore;
  const auto growth = static_cast<double>(stage.DatabaseBytes()) - static_cast<double>(bytesBefore);

  const double calmMedian = Percentile(calm.milliseconds, 0.5), attackedMedian = Percentile(attacked.milliseconds, 0.5);
  fmt::print("\n{}\n", attack.name);
  fmt::print("  bystander p50 {:.2f} ms -> {:.2f} ms ({:.1f}x), p99 {:.2f} ms -> {:.2f} ms, slowest {:.0f} ms\n",
             calmMedian, attackedMedian, attackedMedian / calmMedian, Percentile(calm.milliseconds, 0.99),
             Percentile(attacked.milliseconds, 0.99), Percentile(attacked.milliseconds, 1.0));
  for (const auto& [path, milliseconds] : attacked.byPath) {
    fmt::print("  bystander's {} p50 {:.2f} ms -> {:.2f} ms, slowest {:.0f} ms\n", path,
               Percentile(calm.byPath[path], 0.5), Percentile(milliseconds, 0.5), Percentile(milliseconds, 1.0));
  }
  fmt::print("  bystander replies without attack: {}\n", calm.replies.Text());
  fmt::print("  bystander replies under attack:   {}\n", attacked.replies.Text());
  fmt::print("  attack's replies: {}\n", field.replies.Text());
  for (const std::string& note : field.notes) fmt::print("  {}\n", note);
  fmt::print("  server memory: {} MB before, {} MB at the peak, {} MB {} s after\n", before / kMegabyte,
             peak / kMegabyte, after / kMegabyte, std::chrono::seconds(kAfterwards).count());
  fmt::print(
      "  server processor time during the attack: {:.1f} s, its busiest thread {:.0f}% of a processor; the "
      "database grew {:.1f} MB\n",
      cpu, 100 * busiest, growth / kMegabyte);
  std::fflush(stdout);
  return Summary(attack, calm, attacked, peak, after, growth, busiest);
}

std::vector<std::string> Addresses() {
  std::vector<std::string> addresses{kBystander, kNewcomer};
  for (int host = 0; host < 32; ++host) addresses.push_back(Host(host));
  for (int network = 0; network < 200; ++network) addresses.push_back(HomeNetwork(network));
  return addresses;
}

void PlayAll(std::chrono::seconds seconds, const std::string& only) {
  std::signal(SIGPIPE, SIG_IGN);
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = std::min<rlim_t>(files.rlim_max, 16384);
  setrlimit(RLIMIT_NOFILE, &files);
  AddLoopbackAddresses(Addresses());

  const DataFolder folder;
  const std::filesystem::path populated = folder / "populated.db";
  Populate(populated, kPlayers, kBoards, kDeckBytes);
  const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> tls(AttackTls(nullptr), SSL_CTX_free);
  fmt::print(
      "torqlet-server serve, {} players, TLS on [::]; the bystander at {}, {} s without and {} s with each attack\n",
      kPlayers, kBystander, seconds.count(), seconds.count());
  std::vector<std::string> table;
  for (const Attack& attack : kAttacks) {
    if (!only.empty() && std::string_view(attack.name).find(only) == std::string_view::npos) continue;
    try {
      table.push_back(PlayAttack(populated, attack, seconds, tls.get()));
    } catch (const std::exception& error) {
      fmt::print("\n{}\n  could not be played: {}\n", attack.name, error.what());
    }
  }
  fmt::print(
      "\nThe bystander without and with each attack (ms), its replies under attack, the server's memory and the "
      "database's growth (MB), and the server's busiest thread (% of a processor)\n");
  fmt::print("{:<52}{:>7}{:>9}{:>9}{:>8}{:>8}{:>9}{:>15}{:>6}{:>7}{:>8}{:>8}\n", "attack", "p50", "p50", "", "path",
             "p99", "p99", "ok of all", "peak", "after", "growth", "thread");
  for (const std::string& line : table) fmt::print("{}\n", line);
}

}  // namespace
}  // namespace torqlet::server

int main(int argc, char** argv) {
  int seconds = 10;
  std::string only;
  CLI::App app("Plays attacks on torqlet-server in a private network, beside a well-behaved player");
  app.option_defaults()->always_capture_default();
  app.add_option("--seconds", seconds, "How long the player plays without and with each attack")
      ->check(CLI::Range(1, 60));
  app.add_option("--only", only, "Only the attacks whose names hold this text");
  CLI11_PARSE(app, argc, argv);
  using namespace torqlet::server;
  if (!InPrivateNetwork()) {
    if (const auto refusal = PrivateNetworkRefusal()) {
      fmt::print(stderr, "No attack was played: {}\n", *refusal);
      return 2;
    }
    std::vector<std::string> arguments(argv + 1, argv + argc);
    BecomeInPrivateNetwork(arguments);
    fmt::print(stderr, "No attack was played: the private network could not be entered.\n");
    return 2;
  }
  try {
    PlayAll(std::chrono::seconds(seconds), only);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
