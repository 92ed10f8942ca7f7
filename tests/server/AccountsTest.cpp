/*
 * Checks who a player is to the server and what it keeps for them: login by device, nicknames,
 * backups, the public status and the start after a damaged database. The tests share the fixture's
 * players, clock and database file. A Restart() between a write and a read shows that the answer
 * comes from the file and not from the server's memory.
 */
#include <fstream>

#include "engine/core/Assets.h"
#include "framework/formats/UserLabel.h"
#include "tests/server/ServerTest.h"

namespace torqlet::server {
namespace {

using testing::HasSubstr;
using testing::Not;
using AccountsTest = ServerTest;

TEST_F(AccountsTest, ADeviceFindsItsPlayerAgainAndOnlyTheNewestTokenCounts) {
  Restart();
  BareClient again(transport);
  again.LogIn("device of Ann");

  EXPECT_EQ(again.uid, ann.uid);
  EXPECT_EQ(again.Ask("/user/getName")["nickName"], "Ann");
  EXPECT_EQ(again.Ask("/message/getMessage").size(), 1u) << "the welcome gift is given once";
  EXPECT_THAT(ann.RefusalOf("/user/getName"), Is(Code::NotLoggedIn));
}

TEST_F(AccountsTest, NothingInTheDatabaseLogsAnyoneIn) {
  EXPECT_THAT(Contents(), Not(HasSubstr("device of Ann")));
  EXPECT_THAT(Contents(), Not(HasSubstr(ann.common["deviceToken"].get<std::string>())));
  using std::filesystem::perms;
  EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write);

  BareClient thief(transport);
  // Admin mail is addressed by this label. Used as a device name it must lead to a new player,
  // whose nickname is still null.
  thief.LogIn(UserLabel("device of Ann"));
  EXPECT_NE(thief.uid, ann.uid);
  EXPECT_TRUE(thief.Ask("/user/getName").at("nickName").is_null());
}

TEST_F(AccountsTest, NicknamesAreShortPlainAndUnique) {
  // The limit of 12 counts characters, not bytes: the Korean name has 12 letters in 36 bytes of
  // UTF-8, and one letter more is refused below.
  for (const char* name : {"A", "Twelve chars", "가나다라마바사아자차카타", "[ff0000]Red", "ann"}) {
    EXPECT_EQ(ann.Ask("/user/setName", {{"nickName", name}})["nickName"], name);
  }
  for (const char* name : {"Thirteen char", "가나다라마바사아자차카타파", "   ", "two\nlines"}) {
    EXPECT_THAT(ann.RefusalOf("/user/setName", {{"nickName", name}}), Is(Code::BadNickname)) << name;
  }
  // Another case does not make a name new, and computer opponents such as Hard hold their names
  // too.
  for (const char* name : {"Bob", "BOB", "Hard"}) {
    EXPECT_THAT(ann.RefusalOf("/user/setName", {{"nickName", name}}), Is(Code::NicknameTaken)) << name;
  }
  EXPECT_EQ(ann.Ask("/user/info", {{"data", false}, {"pvpInfo", false}}),
            Json({{"nickName", "ann"}, {"score", 1000}, {"winningStreak", 0}}));
}

TEST_F(AccountsTest, EachPlayerGetsBackTheirOwnLastBackup) {
  // The zero byte is joined on as a string of its own, since a literal passed as a C string would
  // end there.
  const std::string backup = R"({"SAVE_CAR_KEY":"[{\"ID\":1}]","이름":"'); --"})" + std::string(1, '\0') + "end";
  ann.Ask("/user/dataBackup", {{"data", "older"}});
  ann.Ask("/user/dataBackup", {{"data", backup}});
  Restart();

  EXPECT_EQ(ann.Ask("/user/dataRestore")["data"], backup);
  EXPECT_THAT(bob.RefusalOf("/user/dataRestore"), Is(Code::NotFound));
}

TEST_F(AccountsTest, StatusNeedsNoLoginAndTimeIsTheClocks) {
  BareClient stranger(transport);
  EXPECT_EQ(stranger.Ask("/game/status")["maintenance"], false);

  server->Admin().SetStatus({"1.2.0", "Back at noon"});
  // A refused version leaves the earlier status in place, so 1.2.0 is still read below.
  EXPECT_THROW(server->Admin().SetStatus({"newest"}), std::invalid_argument);
  const Json status = stranger.Ask("/game/status");
  EXPECT_EQ(status["androidEnableVersion"], "1.2.0");
  EXPECT_EQ(status["maintenance"], true);
  EXPECT_EQ(status["maintenanceMessage"], "Back at noon");

  clock.SetUtcOffset(TimeSpan::FromHours(9));
  EXPECT_EQ(ann.Ask("/user/getCurrentTime")["timeStamp"], 1767603600000);
}

TEST_F(AccountsTest, ADamagedDatabaseIsSetAsideSoThatTheGameStillStarts) {
  // The server is closed before its file is overwritten. The temporary stream closes at the end of
  // its statement, so all 4096 bytes are written when Restart() runs.
  server.reset();
  const std::string rubbish(4096, 'x');
  std::ofstream(file) << rubbish;
  Restart();

  EXPECT_EQ(Join("Ann").Ask("/pvp/ranking")["ranking"].size(), 2u);
  EXPECT_EQ(ReadFile(folder / "server.db.damaged-1"), rubbish);
}

}  // namespace
}  // namespace torqlet::server
