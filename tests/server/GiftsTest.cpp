/*
 * Checks what players are given and that they get it once: mail from the admin, the welcome gift
 * and coupons. Gifts are made through server->Admin() and taken through the clients, with the
 * clock moved to let them expire. The last two tests are about claims, tokens that a client sends
 * along so that a request repeated after a lost reply gets the first answer again instead of a
 * refusal. Such an answer is kept in the database, tied to the player, the path and the request.
 */
#include <SQLiteCpp/SQLiteCpp.h>

#include "framework/formats/UserLabel.h"
#include "tests/server/ServerTest.h"

namespace torqlet::server {
namespace {

using GiftsTest = ServerTest;
using std::chrono::days;

// Gives 0 when the messages were received, else the code of the refusal. The list is taken as a
// whole or not at all.
int Receive(BareClient& player, const std::vector<int>& ids, bool deletes = true) {
  return player.RefusalOf("/message/receive", {{"messageId", ids}, {"isDel", deletes}});
}

TEST_F(GiftsTest, MailReachesThePlayerOfThatLabelUntilItExpires) {
  server->Admin().SendMail(UserLabel("device of Ann"), {"Sorry!", {ItemType::TeamBadge, 2, 40}, days(3)});
  EXPECT_THROW(server->Admin().SendMail("device of Ann", {"Lost", {ItemType::Gem, 0, 1}}), std::invalid_argument);
  EXPECT_THROW(server->Admin().SendMail("Ann", {"\xFF", {ItemType::Gem, 0, 1}}), std::invalid_argument);
  clock.Advance(TimeSpan::FromHours(18.5));

  // The welcome gift comes first, so the mail is at index 1.
  Json message = ann.Ask("/message/getMessage").at(1);
  const int id = message["id"];
  message.erase("id");
  // Three days are 72 hours. With 18.5 gone, 53.5 are left, which is 2 days, 5 hours, 30 minutes
  // and 0 seconds.
  EXPECT_EQ(message, Json::parse(R"({"sender": "Torqlet", "texts": [{"lang": "ENGLISH", "text": "Sorry!"}],
      "itemType": 6, "itemId": 2, "itemValue": 40, "expireTime": "2/5/30/0", "accepted": false})"));
  EXPECT_EQ(bob.Ask("/message/getMessage").size(), 1u);

  // This brings the clock to exactly 72 hours after sending, and at that moment the mail is
  // already gone. The message still listed is the welcome gift.
  clock.Advance(TimeSpan::FromHours(53.5));
  EXPECT_EQ(ann.Ask("/message/getMessage").size(), 1u);
  EXPECT_THAT(Receive(ann, {id}), Is(Code::NotFound));
}

TEST_F(GiftsTest, TheWelcomeSpeaksEveryLanguageOfTheGameEnglishLast) {
  const Json welcome = ann.Ask("/message/getMessage").at(0);
  // Json arrays are compared in order, so this also holds English to the last place.
  EXPECT_EQ(welcome["texts"], Json::parse(R"([{"lang": "KOREAN", "text": "Torqlet에 오신 걸 환영해요!"},
      {"lang": "CHINESE", "text": "欢迎来到Torqlet！"}, {"lang": "CHINESE_TRADITIONAL", "text": "歡迎來到Torqlet！"},
      {"lang": "THAI", "text": "ยินดีต้อนรับสู่ Torqlet!"}, {"lang": "SPANISH", "text": "¡Te damos la bienvenida a Torqlet!"},
      {"lang": "ITALIAN", "text": "Benvenuto in Torqlet!"}, {"lang": "GERMAN", "text": "Willkommen bei Torqlet!"},
      {"lang": "ENGLISH", "text": "Welcome to Torqlet!"}])"));
  EXPECT_EQ(welcome["itemType"], 2);
  EXPECT_EQ(welcome["itemValue"], 50);
}

TEST_F(GiftsTest, AMessageIsReceivedOnceAndOnlyByItsAddressee) {
  EXPECT_EQ(server->Admin().SendMailToAll({"For all", {ItemType::Gold, 0, 5}}), 2);
  const std::vector<int> ids = Pluck(ann.Ask("/message/getMessage"), "id");

  EXPECT_THAT(Receive(bob, {ids[0]}), Is(Code::NotFound));
  // An id named twice must not pay twice, so the whole list is refused.
  EXPECT_THAT(Receive(ann, {ids[0], ids[0]}), Is(Code::NotFound));
  EXPECT_EQ(Receive(ann, {ids[0]}), 0) << "a refused list takes none of its messages";
  // Received without deletion, the message stays in the mailbox, marked as accepted, but cannot be
  // received again.
  EXPECT_EQ(Receive(ann, {ids[1]}, false), 0);

  for (const int id : ids) EXPECT_THAT(Receive(ann, {id}), Is(Code::NotFound));
  EXPECT_EQ(Pluck(ann.Ask("/message/getMessage"), "accepted"), Json::array({true}));
}

TEST_F(GiftsTest, ACouponPaysEachPlayerOnceUntilItExpires) {
  server->Admin().AddCoupon("VROOM", {{ItemType::Diamond, 0, 30}, {ItemType::Car, 11, 1}}, days(1));
  EXPECT_THROW(server->Admin().AddCoupon("vroom", {{ItemType::Gem, 0, 1}}), std::invalid_argument);

  // The reply carries the items as JSON text in a string. The code is found in spite of the spaces
  // and the small letters.
  const std::string items = ann.Ask("/user/coupon", {{"code", " vroom "}})["item"];
  EXPECT_EQ(Json::parse(items), Json::parse(R"({"item": [{"itemType": 2, "itemId": 0, "itemValue": 30},
                                                         {"itemType": 5, "itemId": 11, "itemValue": 1}]})"));
  EXPECT_THAT(ann.RefusalOf("/user/coupon", {{"code", "VROOM"}}), Is(Code::UsedCoupon));
  // A percent sign matches anything in an SQL LIKE pattern, but here it has to be an unknown code
  // like any other.
  EXPECT_THAT(ann.RefusalOf("/user/coupon", {{"code", "%"}}), Is(Code::UnknownCoupon));
  EXPECT_EQ(bob.RefusalOf("/user/coupon", {{"code", "VROOM"}}), 0);

  clock.Advance(TimeSpan::FromDays(1));
  // Someone who has not used the coupon must ask, since Ann and Bob could be refused as having
  // used it. A full day after its making it has already expired.
  EXPECT_THAT(Join("Cyd").RefusalOf("/user/coupon", {{"code", "VROOM"}}), Is(Code::ExpiredCoupon));
}

TEST_F(GiftsTest, AClaimAskedAgainWithItsTokenIsAnsweredAsBefore) {
  server->Admin().AddCoupon("VROOM", {{ItemType::Diamond, 0, 30}});
  const int id = ann.Ask("/message/getMessage").at(0)["id"];
  const Json mail{{"messageId", {id}}, {"isDel", true}, {"claim", "m1"}};
  const Json coupon{{"code", "VROOM"}, {"claim", "c1"}};

  const Json items = ann.Ask("/user/coupon", coupon);
  EXPECT_EQ(ann.Ask("/message/receive", mail), Json::object());
  Restart();
  EXPECT_EQ(ann.Ask("/user/coupon", coupon), items) << "the first reply may have been lost";
  EXPECT_EQ(ann.Ask("/message/receive", mail), Json::object());
  EXPECT_TRUE(ann.Ask("/message/getMessage").empty());

  // Only the same claim of the same player is answered again, and only for its own path and request.
  EXPECT_THAT(ann.RefusalOf("/user/coupon", {{"code", "VROOM"}, {"claim", "c2"}}), Is(Code::UsedCoupon));
  server->Admin().AddCoupon("OTHER", {{ItemType::Gem, 0, 9}});
  // A known claim with another code, path or message is refused as a bad request. It must neither
  // repeat the old answer nor take the new gift.
  EXPECT_THAT(ann.RefusalOf("/user/coupon", {{"code", "OTHER"}, {"claim", "c1"}}), Is(Code::BadRequest));
  EXPECT_THAT(ann.RefusalOf("/user/coupon", {{"code", "OTHER"}, {"claim", "m1"}}), Is(Code::BadRequest));
  EXPECT_THAT(ann.RefusalOf("/message/receive", {{"messageId", {id + 1}}, {"isDel", true}, {"claim", "m1"}}),
              Is(Code::BadRequest));
  EXPECT_EQ(ann.RefusalOf("/user/coupon", {{"code", "OTHER"}, {"claim", "c3"}}), 0) << "the refusals took nothing";
  EXPECT_THAT(ann.RefusalOf("/user/coupon", {{"code", "VROOM"}}), Is(Code::UsedCoupon));
  EXPECT_THAT(Receive(ann, {id}), Is(Code::NotFound));
  // Bob's m1 is not Ann's, so he is treated as asking for the first time, for a message that is
  // not his.
  EXPECT_THAT(bob.RefusalOf("/message/receive", {{"messageId", {id}}, {"isDel", true}, {"claim", "m1"}}),
              Is(Code::NotFound));
  EXPECT_THAT(ann.RefusalOf("/user/coupon", {{"code", "VROOM"}, {"claim", ""}}), Is(Code::BadRequest));

  // A game that was closed after the lost reply and started again long after still hears it.
  clock.Advance(TimeSpan::FromDays(400));
  // New mail, a new player and a request after many week ends come before the question, so the
  // kept answers have to outlast whatever these set off.
  server->Admin().SendMailToAll({"Week", {ItemType::Gold, 0, 5}});
  Join("Cyd").Ask("/pvp/ranking");
  Restart();
  EXPECT_EQ(ann.Ask("/user/coupon", coupon), items);
  EXPECT_EQ(ann.Ask("/message/receive", mail), Json::object());
}

TEST_F(GiftsTest, AReceiptKeptBeforeReceiptsNamedTheirRequestStillAnswersItsClaimOnly) {
  server->Admin().AddCoupon("VROOM", {{ItemType::Diamond, 0, 30}});
  const Json coupon{{"code", "VROOM"}, {"claim", "c1"}};
  const Json items = ann.Ask("/user/coupon", coupon);
  // The server is closed first, so that the rows are changed behind its back and read anew after
  // the restart.
  server.reset();
  // Reduces each kept row to the bare answer, without the request that is stored around it now.
  SQLite::Database(file.string(), SQLite::OPEN_READWRITE)
      .exec("UPDATE receipts SET result = json_extract(result, '$.result')");
  Restart();
  EXPECT_EQ(ann.Ask("/user/coupon", coupon), items);
  const int id = ann.Ask("/message/getMessage").at(0)["id"];
  // The message itself could still be received, so the refusal comes from the claim alone: even a
  // bare answer must not serve another path.
  EXPECT_THAT(ann.RefusalOf("/message/receive", {{"messageId", {id}}, {"isDel", true}, {"claim", "c1"}}),
              Is(Code::BadRequest));
}

}  // namespace
}  // namespace torqlet::server
