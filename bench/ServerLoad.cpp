// Loads a real torqlet-server on the loopback interface with a mix of every kind of request, and prints the throughput
// and the latencies. Each connection sends its next request as soon as the last is answered.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <future>

#include "engine/core/DataFolder.h"
#include "engine/core/Random.h"
#include "tests/server/client/HttpTransport.h"
#include "tests/server/client/Population.h"
#include "tests/server/client/ServerProcess.h"

namespace torqlet::server {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Latencies = std::map<std::string, std::vector<double>>;

constexpr int kBoards = 5;
constexpr int kPlayersPerConnection = 100;
constexpr std::size_t kDeckBytes = 900;
constexpr std::size_t kBackupBytes = 8000;

/// One connection, on which a crowd of players take turns to play a session each.
class Crowd {
 public:
  Crowd(const Transport& transport, int number) : m_random(number), m_player(transport), m_number(number) {}

  Latencies PlayUntil(SteadyClock::time_point end) {
    m_latencies.clear();
    do {
      PlaySession();
    } while (SteadyClock::now() < end);
    return m_latencies;
  }

 private:
  void PlaySession() {
    const int board = m_random.Range(1, kBoards + 1);
    const int score = m_random.Range(200, 1800);
    const auto device = fmt::format("device {} {}", m_number, m_random.Range(0, kPlayersPerConnection));

    Post("/game/status");
    const Json login = Json::parse(Post("/user/guest/login", {{"udid", device}})).at("result");
    m_player.common.update({{"userId", login.at("userId")}, {"deviceToken", login.at("deviceToken")}});
    Post("/user/getName");
    Post("/message/getMessage");
    Post("/user/info");
    Post("/user/getCurrentTime");
    Post("/user/setPvpInfo", {{"pvpInfo", std::string(kDeckBytes, 'd')}});
    Post("/pvp/findEnemy", {{"minScore", score - 100}, {"maxScore", score + 100}, {"listCount", 1}});
    Post("/pvp/start");
    Post("/pvp/result", {{"result", m_random.Range(0, 2)}});
    Post("/pvp/ranking");
    Post("/pvp/getInfo", {{"uid", "player-1"}});
    Post("/leaderboard/submitScore", {{"leaderboardId", board}, {"score", {m_random.Range(0, 100000)}}});
    Post("/leaderboard/get",
         {{"leaderboardId", board}, {"rankRangeMin", 1}, {"rankRangeMax", 100}, {"uid", login.at("uid")}});
    Post("/user/dataBackup", {{"data", std::string(kBackupBytes, 'b')}});
  }

  /// A refusal is cheap to serve and would flatter the figures, so it ends the run.
  std::string Post(const std::string& path, const Json& members = Json::object()) {
    const std::string body = m_player.Body(members);
    const auto start = SteadyClock::now();
    const Response response = m_player.transport(path, body);
    m_latencies[path].push_back(std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count());

    std::string reply = m_player.Open(response.body);
    if (reply.rfind(R"("success":true)") == reply.npos) throw std::runtime_error(path + " was refused: " + reply);
    return reply;
  }

  RandomSource m_random;
  BareClient m_player;
  int m_number;
  Latencies m_latencies;
};

void PrintRow(const std::string& name, std::vector<double> milliseconds, double seconds) {
  std::ranges::sort(milliseconds);
  const std::size_t count = milliseconds.size();
  fmt::print("{:<26}{:>10.0f}{:>10.2f}{:>10.2f}{:>10.2f}\n", name, static_cast<double>(count) / seconds,
             milliseconds[count / 2], milliseconds[count * 99 / 100], milliseconds.back());
}

void Measure(int players, int connections, int seconds, bool tls) {
  const DataFolder folder;
  const std::string file = folder / "server.db", certificate = folder / "cert.pem", key = folder / "key.pem";
  Populate(file, players, kBoards, kDeckBytes);
  // All the crowds come from one address, as players behind one router do, and each of their players is new to it;
  // they ask as fast as they can, far faster than any game.
  const std::string settings = folder / "settings.json";
  WriteFileAtomically(settings,
                      fmt::format(R"({{"server_new_players_per_hour": {}, "server_requests_per_second": 1000000}})",
                                  (connections + 1) * kPlayersPerConnection));
  std::vector<std::string> options{"--settings", settings};
  if (tls) {
    MakeTestCertificate(certificate, key);
    options.insert(options.end(), {"--cert", certificate, "--key", key});
  }
  const ServerProcess server(file, options);

  // The first use of a board reads it into memory, which is part of starting and not of serving.
  Crowd(HttpTransport(server.url, certificate), connections).PlayUntil(SteadyClock::now() + std::chrono::seconds(1));

  const auto start = SteadyClock::now();
  std::vector<std::future<Latencies>> crowds;
  for (int number = 0; number < connections; ++number) {
    crowds.push_back(std::async(std::launch::async, [&, number] {
      return Crowd(HttpTransport(server.url, certificate), number).PlayUntil(start + std::chrono::seconds(seconds));
    }));
  }
  Latencies byPath;
  std::vector<double> all;
  for (auto& crowd : crowds) {
    for (const auto& [path, latencies] : crowd.get()) {
      byPath[path].insert(byPath[path].end(), latencies.begin(), latencies.end());
      all.insert(all.end(), latencies.begin(), latencies.end());
    }
  }
  const double elapsed = std::chrono::duration<double>(SteadyClock::now() - start).count();

  fmt::print("{} players, {} connections, {}\n", players, connections, server.url);
  fmt::print("{:<26}{:>10}{:>10}{:>10}{:>10}\n", "", "per s", "p50 ms", "p99 ms", "max ms");
  for (const auto& [path, latencies] : byPath) PrintRow(path, latencies, elapsed);
  PrintRow("all", all, elapsed);
}

}  // namespace
}  // namespace torqlet::server

int main(int argc, char** argv) {
  int players = 100'000, connections = 8, seconds = 10;
  bool plain = false;
  CLI::App app("Measures torqlet-server under a mixed load");
  app.option_defaults()->always_capture_default();
  app.add_option("--players", players)->check(CLI::PositiveNumber);
  app.add_option("--connections", connections)->check(CLI::PositiveNumber);
  app.add_option("--seconds", seconds)->check(CLI::PositiveNumber);
  app.add_flag("--plain", plain, "Without TLS");
  CLI11_PARSE(app, argc, argv);
  try {
    torqlet::server::Measure(players, connections, seconds, !plain);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
