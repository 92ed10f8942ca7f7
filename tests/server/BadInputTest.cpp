/*
 * Sends requests that are wrong at one layer after another and checks how each is refused: the
 * envelope and the path by an HTTP status, the JSON text and its members by a code inside a sealed
 * reply, and the login by NotLoggedIn. Two of the tests compare Contents() before and after, so a
 * refusal that still wrote something would fail them.
 */
#include "engine/core/Crypto.h"
#include "tests/server/ServerTest.h"

namespace torqlet::server {
namespace {

using BadInputTest = ServerTest;

TEST_F(BadInputTest, ABadEnvelopeOrPathGetsA4xxStatus) {
  const std::string before = Contents();
  const std::string good = ann.Body({{"data", "x"}});
  std::string wrongTag = Crypto::FromBase64(good).value();
  // One flipped bit in the last byte spoils the envelope while its length and its Base64 form stay
  // right.
  wrongTag.back() ^= 1;

  for (const std::string& body :
       {Crypto::ToBase64(wrongTag), "*" + good, good.substr(0, good.size() / 2), ann.common.dump(), std::string()}) {
    EXPECT_EQ(server->Handle("/user/dataBackup", body).status, 400) << body;
  }
  EXPECT_EQ(server->Handle("/user/dataBackup", ann.Body({{"data", std::string(600'000, 'x')}})).status, 413);
  EXPECT_EQ(server->Handle("/user/dataBackup/", good).status, 404);
  EXPECT_EQ(Contents(), before);
}

TEST_F(BadInputTest, WhatIsNotAJsonObjectOfUtf8IsRefused) {
  std::string badUtf8 = ann.Open(ann.Body({{"nickName", "?"}}));
  // 0xFF occurs in no valid UTF-8 text. It is put in before sealing, so that the envelope holds
  // and only the text inside can be the reason for the refusal.
  badUtf8[badUtf8.find('?')] = '\xFF';
  // Arrays nested 200,000 deep could exhaust the stack of a parser that calls itself for each
  // bracket.
  const std::string deep = "{\"a\":" + std::string(200'000, '[') + std::string(200'000, ']') + "}";

  for (const std::string& text : {badUtf8, deep, std::string("[]"), std::string("{"), std::string()}) {
    const Json reply = Json::parse(ann.Open(server->Handle("/user/setName", ann.Seal(text)).body));
    EXPECT_THAT(reply.value("code", 0), Is(Code::BadRequest)) << text.substr(0, 80);
  }
}

TEST_F(BadInputTest, WrongAndMissingMembersAreRefusedAndChangeNothing) {
  // With a match started, the bad results below are refused for their value and not with
  // NoMatchStarted.
  ann.Ask("/pvp/start");
  const std::string before = Contents();
  // The members are raw JSON so that types and numbers arrive as written: 18446744073709551615 is
  // 2^64 - 1, which would turn into -1 in a signed 64-bit integer. In the last row a valid
  // opponent stands before the 5 and must not be stored either.
  const std::pair<const char*, const char*> requests[] = {
      {"/game/status", R"({"game": "another"})"},
      {"/user/guest/login", R"({})"},
      {"/user/guest/login", R"({"udid": ""})"},
      {"/user/guest/login", R"({"udid": 7})"},
      {"/user/getName", R"({"userId": "3"})"},
      {"/user/dataBackup", R"({"data": {"gold": 1}})"},
      {"/message/receive", R"({"messageId": 1, "isDel": true})"},
      {"/message/receive", R"({"messageId": [], "isDel": true})"},
      {"/message/receive", R"({"messageId": [1], "isDel": 1})"},
      {"/leaderboard/submitScore", R"({"leaderboardId": -1, "score": [5000]})"},
      {"/leaderboard/submitScore", R"({"leaderboardId": 18446744073709551615, "score": [5000]})"},
      {"/leaderboard/submitScore", R"({"leaderboardId": 1, "score": ["9"]})"},
      {"/leaderboard/submitScore", R"({"leaderboardId": 1, "score": [1e308]})"},
      {"/leaderboard/get", R"({"leaderboardId": 1, "rankRangeMin": 0, "rankRangeMax": 5, "uid": "x"})"},
      {"/pvp/findEnemy", R"({"minScore": 0.5, "maxScore": 9, "listCount": 1})"},
      {"/pvp/result", R"({"result": 2})"},
      {"/pvp/result", R"({"result": true})"},
      {"/pvp/createNPC", R"({"npcs": [{"uid": "PvpNpc__7", "nickName": "New", "score": 1, "pvpInfo": "d"}, 5]})"},
  };
  for (const auto& [path, members] : requests) {
    EXPECT_THAT(ann.RefusalOf(path, Json::parse(members)), Is(Code::BadRequest)) << path << members;
  }
  EXPECT_EQ(Contents(), before);
}

TEST_F(BadInputTest, EveryPlayerPathNeedsTheIdThatGoesWithTheToken) {
  for (const char* path :
       {"/user/getName", "/user/setName", "/user/info", "/user/getCurrentTime", "/user/dataBackup", "/user/dataRestore",
        "/user/coupon", "/user/setPvpInfo", "/message/getMessage", "/message/receive", "/leaderboard/get",
        "/leaderboard/submitScore", "/pvp/findEnemy", "/pvp/start", "/pvp/result", "/pvp/ranking", "/pvp/getInfo",
        "/pvp/createNPC", "/pvp/deleteNPC"}) {
    // Ann's token goes with Bob's id here, and her own id with a null token below. The members
    // that a path needs are left out, so the login has to be judged before them.
    EXPECT_THAT(ann.RefusalOf(path, {{"userId", bob.common["userId"]}}), Is(Code::NotLoggedIn)) << path;
    EXPECT_THAT(ann.RefusalOf(path, {{"deviceToken", nullptr}}), Is(Code::NotLoggedIn)) << path;
  }
}

}  // namespace
}  // namespace torqlet::server
