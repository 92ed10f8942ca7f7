/*
 * Lays JSON over the default settings and checks that a mistake is reported with file name and
 * line. The last test covers the data folder: its permissions, its lock against a second user and
 * a path that cannot be created.
 */
#include "engine/core/Settings.h"

#include <gmock/gmock.h>

#include "engine/core/DataFolder.h"

namespace torqlet {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Settings, AFileOverridesTheDefaultsKeyByKey) {
  const DataFolder folder;
  WriteFileAtomically(
      folder / "s.json",
      R"({"server_url": "https://example.org/", "development": true, "server_database_megabytes": 64})");
  const Settings settings = Settings::Load(folder / "s.json");
  // The slash at the end of the address is dropped.
  EXPECT_EQ(settings.serverUrl, "https://example.org");
  EXPECT_TRUE(settings.development);
  EXPECT_EQ(settings.serverDatabaseMegabytes, 64);
  // A key that the file does not name keeps its default.
  EXPECT_EQ(settings.cipherSalt, Settings().cipherSalt);
  // A missing file is an error and does not fall back to the defaults.
  EXPECT_THROW(Settings::Load(folder / "missing.json"), std::runtime_error);
}

TEST(Settings, AMistakeIsNamedWithItsLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"{\n\"ca_file\": \"\",\n\"sever_url\": \"\"}", "s.json:3: \"sever_url\" is not a setting"},
      {"{\n\"development\": 1}", "s.json:2: \"development\" must be true or false"},
      {"{\"cipher_salt\": 5}", "s.json:1: \"cipher_salt\" must be a text"},
      {"{\"server_database_megabytes\": 0}", "s.json:1: \"server_database_megabytes\" must be a whole number"},
      {"{\"server_new_players_per_hour\": 2.5}", "s.json:1: \"server_new_players_per_hour\" must be a whole"},
      {"{\"server_url\": \"example.org\"}", "s.json:1: \"server_url\" must begin with https://"},
      {"{\n\n\"ca_file\": \"\",}", "s.json:3: expected JSON"},
      {"[]", "s.json:1: expected one JSON object"},
  };
  for (const auto& each : cases) {
    // Each case starts from fresh settings, so none can affect the next.
    EXPECT_THAT([&] { Settings().Override(each.first, "s.json"); },
                ThrowsMessage<std::runtime_error>(HasSubstr(each.second)));
  }
}

TEST(DataFolder, IsPrivateAndRefusesASecondGame) {
  const DataFolder parent;
  {
    const DataFolder first(parent / "data");
    EXPECT_EQ(std::filesystem::status(first.Path()).permissions(), std::filesystem::perms::owner_all);
    // The second attempt comes from the same process, where a POSIX fcntl lock would let it
    // through.
    EXPECT_THAT([&] { DataFolder second(first.Path()); },
                ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
  }
  // Leaving the block destroyed the first folder object and with it the lock.
  EXPECT_NO_THROW(DataFolder(parent / "data"));

  WriteFileAtomically(parent / "file", "");
  // "file" is a plain file, so no folder can be made beneath it.
  EXPECT_THAT([&] { DataFolder bad(parent / "file/data"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("cannot save")));
}

}  // namespace
}  // namespace torqlet
