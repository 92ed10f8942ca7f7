#include <fmt/format.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/DataFolder.h"
#include "tests/server/ServerTest.h"
#include "tests/server/client/HttpTransport.h"
#include "tests/server/client/ServerProcess.h"

namespace torqlet::server {
namespace {

constexpr const char* kSmallDisk = "TORQLET_SMALL_DISK";
constexpr int kDiskMegabytes = 80;

/// Outside: runs the current test again in a namespace of its own, with a file system of kDiskMegabytes mounted on a
/// new folder, whose path it then finds in kSmallDisk. Skips where such a namespace is not allowed.
void RunThisTestOnASmallDisk() {
  if (RunCommand({"unshare", "-rm", "true"}).status != 0) GTEST_SKIP() << "unshare may not make a mount namespace here";
  const DataFolder folder;
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  const std::string script =
      fmt::format("mount -t tmpfs -o size={}m none {} && exec env {}={} \"$0\" --gtest_filter={}.{}", kDiskMegabytes,
                  folder.Path().string(), kSmallDisk, folder.Path().string(), test.test_suite_name(), test.name());
  const CommandResult run =
      RunCommand({"unshare", "-rm", "sh", "-c", script, std::filesystem::read_symlink("/proc/self/exe")});
  EXPECT_EQ(run.status, 0) << run.output;
}

/// Writes zeros to `file` until the disk is full or it holds `bytes`.
void WriteBallast(const std::filesystem::path& file, std::size_t bytes = std::numeric_limits<std::size_t>::max()) {
  std::ofstream out(file, std::ios::binary);
  const std::string block(64 * 1024, '\0');
  for (std::size_t written = 0; written < bytes && out.write(block.data(), block.size()).flush();
       written += block.size()) {
  }
}

/// "ok", "code N" for a refusal, or the HTTP status of a reply that is neither.
std::string Outcome(BareClient& client, const std::string& path, const Json& members = Json::object()) {
  const Response response = client.transport(path, client.Body(members));
  if (response.status != 200) return fmt::format("HTTP {}", response.status);
  const Json reply = Json::parse(client.Open(response.body));
  return reply.at("success") == true ? "ok" : fmt::format("code {}", reply.at("code").get<int>());
}

TEST(SmallDisk, WritesComeBackOnceThereIsRoomAndALoginNeedsNone) {
  const char* disk = std::getenv(kSmallDisk);
  if (!disk) return RunThisTestOnASmallDisk();
  const std::filesystem::path folder = disk;
  const DataFolder elsewhere;
  WriteFileAtomically(elsewhere / "settings.json", R"({"server_new_players_per_hour": 1000})");
  std::optional<ServerProcess> server;
  server.emplace(folder / "server.db", std::vector<std::string>{"--settings", elsewhere / "settings.json"});
  const auto player = [&](int number) {
    BareClient client(HttpTransport(server->url));
    client.LogIn(fmt::format("player {}", number));
    return client;
  };
  const std::string backup(400'000, 'b');
  // Until the server finds no room for another player's backup.
  const auto fill = [&](int& players) {
    std::string outcome = "ok";
    while (outcome == "ok" && players < 200) {
      try {
        BareClient filler = player(++players);
        outcome = Outcome(filler, "/user/dataBackup", {{"data", backup}});
      } catch (const std::exception& error) {
        outcome = error.what();
      }
    }
    return outcome;
  };

  // What another program holds, and then gives back.
  WriteBallast(folder / "ballast", 10 * 1024 * 1024);
  int players = 0;
  EXPECT_EQ(fill(players), "code 11");
  BareClient returning(HttpTransport(server->url));
  EXPECT_NO_THROW(returning.LogIn("player 1"));
  EXPECT_EQ(Outcome(returning, "/user/dataBackup", {{"data", backup}}), "ok");

  // Even once another program has taken every byte that was left, the server refuses what it cannot keep.
  WriteBallast(folder / "more ballast");
  BareClient another = player(2);
  EXPECT_EQ(Outcome(another, "/user/dataBackup", {{"data", backup + std::string(100'000, 'c')}}), "code 11");
  EXPECT_EQ(Outcome(another, "/user/getName"), "ok");

  // After a restart, in the room that the disk keeps for the server.
  std::filesystem::remove(folder / "more ballast");
  server->Signal(SIGTERM);
  ASSERT_EQ(server->Wait(), 0);
  server.emplace(folder / "server.db", std::vector<std::string>{"--settings", elsewhere / "settings.json"});
  EXPECT_NO_THROW(player(3));
  EXPECT_EQ(Outcome(returning = player(1), "/user/dataBackup", {{"data", std::string(400'000, 'B')}}), "ok");
  EXPECT_EQ(fill(players), "code 11");

  // And as soon as the other program gives back what it took.
  std::filesystem::remove(folder / "ballast");
  BareClient newcomer = player(++players);
  EXPECT_EQ(Outcome(newcomer, "/user/dataBackup", {{"data", backup}}), "ok");
  EXPECT_EQ(player(1).Ask("/user/dataRestore")["data"], std::string(400'000, 'B'));
}

}  // namespace
}  // namespace torqlet::server
