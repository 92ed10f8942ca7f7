/*
 * Checks the mailbox: how long a fetched list is reused, when a claimed reward reaches the wallet,
 * and which text and time left a message shows. The constructor has already fetched two messages,
 * so `requests` starts at one.
 */
#include <gmock/gmock.h>

#include "framework/lang/LangPack.h"
#include "player/online/MessageManager.h"
#include "tests/player/PlayerTest.h"

namespace torqlet {
namespace {

class Mailbox : public PlayerTest {
 protected:
  Mailbox() {
    // Message 4 goes into the ordinary list, while message 5, by its type, is held apart as the
    // PvP reward. That is why Messages() has one entry.
    ServerReplies(R"({"success":true,"result":[{"id":4,"itemType":2,"itemValue":30},{"id":5,"itemType":9999}]})");
    Fetch();
  }

  void Fetch() {
    mailbox.GetMessages({});
    AwaitServer();
  }

  std::optional<bool> Claim(std::shared_ptr<Message> message) {
    std::optional<bool> outcome;
    mailbox.ReceiveMessage(message, [&](GiftClaims::Outcome result, const JSONObject&) {
      // Only Granted counts as true; other outcomes become false, and an empty result means that
      // no answer came.
      outcome = result == GiftClaims::Outcome::Granted;
    });
    AwaitServer();
    return outcome;
  }

  MessageManager& mailbox = MessageManager::Instance();
};

TEST_F(Mailbox, AFetchIsReusedForAMinuteButARefusalIsNotAndKeepsTheList) {
  // At 60 seconds the list is still reused, and at 61 a request goes out. A refusal does not start
  // a new minute, so both later fetches reach the server: 1 + 2 = 3.
  clock.AdvanceSeconds(60);
  Fetch();
  EXPECT_EQ(requests.size(), 1u);

  ServerReplies(R"({"success":false})");
  clock.AdvanceSeconds(1);
  Fetch();
  Fetch();
  EXPECT_EQ(requests.size(), 3u);
  EXPECT_EQ(mailbox.Messages().size(), 1u);
  EXPECT_EQ(mailbox.PvpRewardMessage()->id, 5);
}

TEST_F(Mailbox, ARewardIsGrantedOnlyWhenTheServerGivesTheMessageUp) {
  ServerReplies(R"({"success":false})");
  EXPECT_EQ(Claim(mailbox.Messages().at(0)), false);
  EXPECT_EQ(wallet.Diamond(), 0);

  ServerReplies(R"({"success":true})");
  EXPECT_EQ(Claim(mailbox.Messages().at(0)), true);
  EXPECT_EQ(requests.back().first, "/message/receive");
  EXPECT_THAT(requests.back().second.ToString(), testing::StartsWith(R"({"messageId":[4],"isDel":true)"));
  EXPECT_EQ(wallet.Diamond(), 30);
  EXPECT_FALSE(mailbox.isNew());

  Claim(mailbox.PvpRewardMessage());
  EXPECT_FALSE(mailbox.PvpRewardMessage());
}

TEST_F(Mailbox, AMessageFallsBackToEnglishAndThenToItsFirstText) {
  const Message foreign(JSONObject(
      R"({"expireTime":"2/5/30/x","texts":[{"text":"?"},{"lang":"KOREAN","text":"ko"},{"lang":"SPANISH","text":"es"}]})"));
  // "korean" in lower case is not recognised and counts as English; coming later, its "en"
  // replaces "old".
  const Message english(
      JSONObject(R"({"expireTime":"1/2/3","texts":[{"lang":"CHINESE","text":"zh"},{"lang":"ENGLISH","text":"old"},)"
                 R"({"lang":"korean","text":"en"}]})"));
  LangPack::ChangeLangType(LangType::ESP);
  EXPECT_EQ(foreign.text() + english.text(), "esen");
  LangPack::ChangeLangType(LangType::GER);
  // With neither German nor English there, the first text with a language is taken; the "?" entry
  // has none.
  EXPECT_EQ(foreign.text(), "ko");
  // Days, hours, minutes: 2 x 24 + 5 + 0.5 = 53.5, and the fourth part need not be a number. With
  // only three parts the time is zero.
  EXPECT_EQ(foreign.expireTime.TotalHours(), 53.5);
  EXPECT_EQ(english.expireTime, TimeSpan());
}

}  // namespace
}  // namespace torqlet
