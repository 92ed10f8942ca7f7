#include <SQLiteCpp/SQLiteCpp.h>

#include "tests/server/ServerTest.h"
#include "tests/server/client/HttpTransport.h"
#include "tests/server/client/ServerProcess.h"

namespace torqlet::server {
namespace {

/// Ann and Bob on the real standalone server, reached over loopback.
class NicknameTest : public testing::Test {
 protected:
  BareClient Join(const std::string& name) const {
    BareClient client(HttpTransport(server.url));
    client.LogIn("device of " + name);
    client.Ask("/user/setName", {{"nickName", name}});
    return client;
  }

  DataFolder folder;
  ServerProcess server{folder / "server.db"};
  BareClient ann = Join("Ann");
  BareClient bob = Join("Bob");
};

TEST_F(NicknameTest, NamesThatHideDisguiseOrSpillAreRefusedAndRealOnesKeptAsTyped) {
  const char* const refused[] = {
      "Thirteen char",
      "가나다라마바사아자차카타파",
      "กขคฆงจฉชซฌญฎฏ",  // thirteen letters
      "\u1100\u1100\u1100\u1100\u1100\u1100\u1100\u1100\u1100\u1100\u1100\u1100\u1100\u1100\u1100"
      "\u1100\u1100\u1100\u1100\u1100\u1100\u1100\u1100\u1100\u1100\u1100\u1100\u1100\u1100\u1100"
      "\u1100\u1100\u1100\u1100\u1100\u1100\u1100\u1100\u1100\u1100\u1100\u1100\u1100\u1100\u1100"
      "\u1100\u1100\u1100\u1100\u1161",  // one letter of 49 code points, as wide as them all
      " Bob",
      "Bob ",
      "   ",
      "\u202EboB",                                                            // drawn as "Bob"
      "Bob\u2066",                                                            // an isolate left open
      "B\u200Bob",                                                            // zero width
      "\uFEFFBob",                                                            // byte-order mark
      "\u3000",                                                               // a wide blank
      "Bob\u3000",                                                            // padded with it
      "\u3164",                                                               // Hangul filler
      "\u115F\u1160",                                                         // the leading and vowel fillers
      "\u2800\u2800",                                                         // blank Braille
      "Bob\u034F",                                                            // combining grapheme joiner
      "two\nlines",                                                           // control
      "Bob\u0085",                                                            // next line
      "Bob\u2028Ann",                                                         // line separator
      "Bob\u2029",                                                            // paragraph separator
      "\uE000Bob",                                                            // private use
      "Bob\U000F0000",                                                        // private use, beyond the first plane
      "Bob\uFDD0",                                                            // noncharacter
      "Bob\uFFFF",                                                            // noncharacter
      "Bob\U000E0001",                                                        // language tag
      "Bob\u0378",                                                            // unassigned
      "A\u0301\u0302\u0303\u0304",                                            // four accents on one letter
      "A\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301",  // spills into the next row
      "\u1FAF\u0301\u0301\u0301",                                             // three accents and three more inside
      "A\u0489\u0489\u0489\u0489",                                            // enclosing marks
      "A\u0301\uA671\u0302\u0303",                                            // an enclosing mark among accents
      "\U00016FE4",                                                           // a filler
      "\U0001D159",                                                           // a note head without a note
      "\u0301\u0302\u0303",                                                   // marks on nothing
      "\u0301 \u0302",                                                        // and a space between them
  };
  for (const char* name : refused) {
    EXPECT_THAT(ann.RefusalOf("/user/setName", {{"nickName", name}}), Is(Code::BadNickname)) << name;
  }
  EXPECT_EQ(ann.Ask("/user/getName")["nickName"], "Ann");

  const std::string invalid[] = {"B\xFFob", "Bo\xC3", "\xC0\xAF", "\xED\xA0\x80", R"(B\ud800ob)", R"(\udfff)"};
  for (const std::string& name : invalid) {
    const std::string request = ann.common.dump();
    const std::string body = request.substr(0, request.size() - 1) + R"(,"nickName":")" + name + "\"}";
    const Json reply = Json::parse(ann.Open(ann.transport("/user/setName", ann.Seal(body)).body));
    EXPECT_THAT(reply.value("code", 0), Is(Code::BadRequest)) << testing::PrintToString(name);
  }

  const char* const kept[] = {
      "D'Arcy",
      "O'Neil",
      "x;--",
      "' OR 1=1",
      "a\"b\\c",
      "Twelve chars",
      "[ff0000]Red",
      "ที่นี่",
      "สมศักดิ์ดีใจมาก",  // eleven letters as they are seen, fifteen code points
      "가나다라마바사아자차카타",
      "ＡＢＣＤＥＦＧＨＩＪＫＬ",
      "ليلى",
      "Zoe\u0308",
      "A\u0301\u0302\u0303",
      "\u1FAF",
      "\u1F0F\u0301",
      "A\u20DD",
      "\u0301A",
      "Jo Ann",
      "ann",
  };
  for (const char* name : kept) {
    EXPECT_EQ(ann.Ask("/user/setName", {{"nickName", name}})["nickName"], name);
    EXPECT_EQ(ann.Ask("/user/getName")["nickName"], name);
  }
}

TEST_F(NicknameTest, NamesThatLookTheSameAreOneName) {
  Join("Straße");
  Join("Zoë");
  Join("ﬁne");
  for (const char* name :
       {"bob", "BOB", "ＢＯＢ", "ｂoＢ", "STRASSE", "strasse", "ZOE\u0308", "zoë", "FINE", "Ｆｉｎｅ"}) {
    EXPECT_THAT(ann.RefusalOf("/user/setName", {{"nickName", name}}), Is(Code::NicknameTaken)) << name;
  }
  EXPECT_EQ(bob.Ask("/user/setName", {{"nickName", "ＢＯＢ"}})["nickName"], "ＢＯＢ")
      << "a player's own name is free to them";
  EXPECT_THAT(ann.RefusalOf("/user/setName", {{"nickName", "Bob"}}), Is(Code::NicknameTaken));

  // Only what the key folds is one name: letters of other scripts and letters that are merely alike are others.
  Join("Alice");
  for (const char* name : {"Воb", "B0b", "AIice"}) {
    EXPECT_EQ(Join("Cy").Ask("/user/setName", {{"nickName", name}})["nickName"], name) << name;
  }
}

class StoredNicknameTest : public ServerTest {
 protected:
  std::vector<std::string> Names() const {
    const SQLite::Database database(file.string());
    SQLite::Statement rows(database, "SELECT id, nickname FROM players ORDER BY id");
    std::vector<std::string> names;
    while (rows.executeStep()) names.push_back(rows.getColumn(0).getString() + " " + rows.getColumn(1).getString());
    return names;
  }
};

/// A database from before names were compared by their look: "ＢＯＢ" could sit beside "Bob" there.
TEST_F(StoredNicknameTest, OlderDatabasesKeepTheirNamesAndNewOnesAreComparedWithThem) {
  server.reset();
  {
    SQLite::Database database(file.string(), SQLite::OPEN_READWRITE);
    database.exec("DROP INDEX players_by_nickname_key; ALTER TABLE players DROP COLUMN nickname_key");
    database.exec("UPDATE players SET nickname = 'ＢＯＢ' WHERE nickname = 'Easy'; PRAGMA user_version = 1");
  }
  const std::vector<std::string> before = Names();
  Restart();

  EXPECT_EQ(Names(), before);
  EXPECT_EQ(bob.Ask("/user/getName")["nickName"], "Bob");
  for (const char* name : {"bob", "ｂｏｂ", "ＨＡＲＤ"}) {
    EXPECT_THAT(Join("Cy").RefusalOf("/user/setName", {{"nickName", name}}), Is(Code::NicknameTaken)) << name;
  }
  EXPECT_EQ(ann.Ask("/user/setName", {{"nickName", "Ｅａｓｙ"}})["nickName"], "Ｅａｓｙ");
}

}  // namespace
}  // namespace torqlet::server
