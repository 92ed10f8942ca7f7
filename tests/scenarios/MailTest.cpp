/*
 * Follows gifts from the server to the wallet, as mail and as coupons, with the connection failing
 * at each point on the way. A claim is noted in the preferences before it is sent. The note stays
 * until a final answer comes and is sent again when the mailbox opens or the game starts, so the
 * gift must be paid exactly once. ServerFaults makes the embedded server refuse, fall silent or
 * lose its replies, and restarts show what was really saved.
 */
#include <sys/resource.h>

#include <csignal>

#include "data/SavedSlice.h"
#include "data/records/Wealth.h"
#include "data/tables/CarTable.h"
#include "engine/core/Format.h"
#include "engine/core/Preferences.h"
#include "engine/platform/Device.h"
#include "engine/platform/WebRequest.h"
#include "framework/Config.h"
#include "framework/GameCipher.h"
#include "framework/formats/Envelope.h"
#include "framework/formats/JSONObject.h"
#include "framework/lang/LangPack.h"
#include "player/garage/CarBoxManager.h"
#include "player/garage/CarManager.h"
#include "player/garage/StorageManager.h"
#include "player/online/MessageManager.h"
#include "screens/mail/CouponPopup.h"
#include "server/Administration.h"
#include "server/EmbeddedServer.h"
#include "tests/scenarios/GarageScenario.h"
#include "tools/drive/game/ServerFaults.h"
#include "ui/AlertManager.h"

namespace torqlet {
namespace {

using server::ItemType;
using testing::ElementsAre;

// Wraps the steps that the tests repeat. Each helper stops at the point where outcomes differ, so
// a test can look for an alert, a popup or a paid gift itself.
class Mail : public GarageScenario {
 protected:
  static decltype(auto) Admin() { return Runtime::Get<server::EmbeddedServer>().Admin(); }
  static const auto& Messages() { return MessageManager::Instance().Messages(); }
  static Wealth& Wallet() { return Wealth::Instance(); }

  /// The welcome gift is the first message.
  void OpenMailbox() {
    // Passing the reload interval makes the mailbox ask the server again. Opening it also sends
    // the claims that still wait, which several tests below use as their second attempt.
    game->DeviceClock().AdvanceSeconds(MessageManager::RELOAD_INTERVAL_SEC + 1);
    game->Tap("GameUI.onClickMessage");
    game->WaitForPopup(PopupType::MessagePopup);
  }

  // The index counts the cells on show, and the rest move up when a message leaves. Calling it
  // twice with 0 therefore claims the first two gifts, provided that the first claim succeeds.
  void Claim(int index = 0) {
    game->Tap(Format("MessageCell#{0}.onClick", index));
    game->Wait(0.1);
  }

  // Types the code without sending it, so that a test can set up a fault before Redeem.
  void EnterCoupon(std::string_view code) {
    game->Tap("MessagePopup.onClickCoupon");
    game->WaitForPopup(PopupType::CouponPopup);
    game->Type(code);
  }

  void Redeem() {
    game->Tap("CouponPopup.onClick");
    game->Wait(0.1);
  }
};

TEST_F(Mail, AnEmptyCouponFieldSaysWhatIsMissing) {
  OpenMailbox();
  // Spaces alone count as an empty code.
  EnterCoupon("   ");
  for (int language = 0; language < kLanguageCount; ++language) {
    LangPack::ChangeLangType(static_cast<LangType>(language));
    // Takes down the alert of the language before, which could otherwise be read in place of a new
    // one.
    AlertManager::Hide();
    Redeem();
    EXPECT_EQ(game->Alert(), LangPack::Get("CouponEmpty")) << "in language " << language;
  }
  // The loop compares a text with a lookup of the same key, so an entry missing from the language
  // files could pass there. This check finds it.
  EXPECT_TRUE(LangPack::ContainsKey("CouponEmpty"));
  EXPECT_THAT(game->Popups(), testing::Contains("CouponPopup"));
}

TEST_F(Mail, ClaimingGrantsTheRewardAndEmptiesTheBoxForGood) {
  Admin().SendMailToAll({"[ff0000]A visitor", {ItemType::Car, 76, 1}});
  OpenMailbox();
  // Read before the claim, because the message leaves the list once its gift is paid.
  const int gift = Messages().front()->RewardResult.Value;
  EXPECT_EQ(game->Text("MessageCell#1.m_nameLabel"), "[ff0000]A visitor");
  EXPECT_TRUE(game->IsVisible("BadgeManager.m_messageBadge"));

  Claim();
  EXPECT_EQ(Wallet().Diamond(), gift);
  // The mailed car has moved up into cell 0 after the welcome gift went.
  Claim();
  EXPECT_THAT(Board(1, 5), ElementsAre(76));
  EXPECT_TRUE(game->IsVisible("MessagePopup.m_emptyObject"));
  EXPECT_FALSE(game->IsVisible("BadgeManager.m_messageBadge"));

  game->Back();
  // The list comes from the server again, so the empty box is what the server holds and not just
  // what the popup removed.
  OpenMailbox();
  EXPECT_FALSE(game->IsVisible("MessageCell"));
}

TEST_F(Mail, TheWelcomeGiftSpeaksEveryLanguage) {
  // The welcome has a little under thirty days left. The expected text ends after the first digit
  // of the minutes, so it matches while they are in the fifties and allows for the time that each
  // opening of the mailbox takes.
  const struct {
    LangType language;
    const char* welcome;
    const char* left;
  } cases[] = {{LangType::ENG, "Welcome to Torqlet!", "29D 23H 5"},
               {LangType::GER, "Willkommen bei Torqlet!", "29 T. 23 h 5"},
               {LangType::THA, "ยินดีต้อนรับสู่ Torqlet!", "29 วัน 23 ชม. 5"},
               {LangType::CHI_T, "歡迎來到Torqlet！", "29天23小時5"},
               {LangType::ITA, "Benvenuto in Torqlet!", "29 g 23 h 5"}};
  for (const auto& [language, welcome, left] : cases) {
    LangPack::ChangeLangType(language);
    OpenMailbox();
    EXPECT_EQ(game->Text("MessageCell#0.m_nameLabel"), welcome);
    EXPECT_THAT(game->Text("MessageCell#0.m_timeLabel"), testing::StartsWith(left)) << "a minute goes by each time";
    game->Back();
  }
}

TEST_F(Mail, CarsThatFindNoRoomWaitInTheStorageAsACouponsDo) {
  Give({2, 3, 4, 5, 71, 76, 81});
  PopupUI::HideAllPopup();
  Admin().SendMailToAll({"Six cars", {ItemType::Car, 2, 6}});
  Admin().SendMailToAll({"Rare car", {ItemType::Car, 71, 1}});
  Admin().SendMailToAll({"Box", {ItemType::CarBox, 1, 1}});
  Admin().AddCoupon("CARS", {{ItemType::Car, 3, 2}});
  OpenMailbox();
  // Claims the welcome gift first, so that the three mails sent above are what remains.
  Claim();
  // Counted after the garage was filled, as some of the cars given may already have gone to the
  // storage.
  const int stored = StorageManager::Instance().GetStorageCount();

  // The alert reads the same each time, so the shrinking list is what proves that each gift was
  // taken: 2, 1, then 0 messages are left.
  for (int left = 2; left >= 0; --left) {
    Claim(0);
    EXPECT_EQ(game->Alert(), LangPack::Get("GiftWaitsForSlot"));
    EXPECT_EQ(Messages().size(), static_cast<std::size_t>(left));
  }
  EXPECT_EQ(Messages().size(), 0u);
  EnterCoupon("CARS");
  Redeem();
  // The box may wait as a box or in the storage, so both are added up. Six cars, the rare car, the
  // box and the coupon's two cars make ten more than before, which shows that none was lost.
  EXPECT_EQ(StorageManager::Instance().GetStorageCount() + std::ssize(CarBoxManager::Instance().CarBoxs()),
            stored + 6 + 1 + 1 + 2);
}

TEST_F(Mail, EveryGiftOfACouponIsShown) {
  LangPack::ChangeLangType(LangType::GER);
  Admin().AddCoupon(
      "HAUL",
      {{ItemType::Car, 3, 2}, {ItemType::Car, 4, 3}, {ItemType::Gold, 0, 1234567}, {ItemType::TimeAttackTicket, 0, 3}});
  OpenMailbox();
  EnterCoupon("HAUL");
  Redeem();
  game->WaitForPopup(PopupType::PurchaseResultPopup);
  EXPECT_EQ(game->Text("PurchaseResultPopup.m_carCells#0"), "2");
  EXPECT_EQ(game->Text("PurchaseResultPopup.m_carCells#1"), "3");
  EXPECT_FALSE(game->IsVisible("PurchaseResultPopup.m_carCells#2"));
  // However the gold is grouped, 1234567 keeps the digits 234 together, so the check does not
  // depend on the separator.
  EXPECT_THAT(game->Text("PurchaseResultPopup.m_goldCell"), testing::HasSubstr("234"));
  EXPECT_EQ(game->Text("PurchaseResultPopup.m_otherCells#0"), "3");
  EXPECT_FALSE(game->IsVisible("PurchaseResultPopup.m_otherCells#1"));
  // Five cars are more than the garage has room for.
  EXPECT_EQ(game->Text("PurchaseResultPopup.m_descLabel"),
            LangPack::Get("CompleteCouponRewardDesc") + "\n" + LangPack::Get("GiftWaitsForSlot"));
}

TEST_F(Mail, BoxesBeyondTheFreeSlotsWaitForRoom) {
  Give({2, 3, 4});
  Admin().SendMailToAll({"Boxes", {ItemType::CarBox, 1, 3}});
  Admin().AddCoupon("BOX", {{ItemType::CarBox, 1, 1}});
  OpenMailbox();
  // Cell 0 is the welcome gift. One slot is free, so one of the three boxes takes it and two go to
  // the storage, where the coupon's box joins them: 1 outside and 3 stored.
  Claim(1);
  EnterCoupon("BOX");
  Redeem();
  EXPECT_EQ(CarBoxManager::Instance().CarBoxs().size(), 1u);
  EXPECT_EQ(StorageManager::Instance().GetStorageCount(), 3);
}

// A claim that waits to be sent again is not a failure: it says why, and that the gift will come.
TEST_F(Mail, AFailedClaimSaysSoAndCanBeRepeated) {
  OpenMailbox();
  const int gift = Messages().front()->RewardResult.Value;
  // The alert for a claim that will be sent again has two lines, the reason and the promise that
  // the gift is kept.
  const auto kept = [](const std::string& why) { return why + "\n" + LangPack::Get("GiftKept"); };
  ServerFaults faults;
  faults.mode = ServerFaults::Mode::Refusing;
  Claim();
  EXPECT_EQ(game->Alert(), kept(LangPack::Get("ServerRefusedError")));
  faults.mode = ServerFaults::Mode::Working;
  // The server's reply is swapped for one with a code of its own, which gets a more exact text
  // than a general refusal.
  faults.rewrite = [](std::string) { return std::string(R"({"success":false,"code":11})"); };
  Claim();
  EXPECT_EQ(game->Alert(), kept(LangPack::Get("ServerRefusedFull")));
  faults.rewrite = {};
  faults.mode = ServerFaults::Mode::Down;
  Claim();
  EXPECT_EQ(game->Alert(), kept(ServerFaults::DownAlert()));
  // In this mode the server does its work and the reply is lost. The player cannot tell that from
  // a server that is down, so the alert is the same.
  faults.mode = ServerFaults::Mode::Mute;
  Claim();
  EXPECT_EQ(game->Alert(), kept(ServerFaults::DownAlert()));
  EXPECT_EQ(Wallet().Diamond(), 0);

  faults.mode = ServerFaults::Mode::Working;
  // The popups close while the request is on its way. The gift must be paid even though the
  // mailbox that asked for it is gone, and once only, although the server heard an earlier claim.
  faults.meanwhile = PopupUI::HideAllPopup;
  Claim();
  EXPECT_EQ(Wallet().Diamond(), gift);
  EXPECT_FALSE(game->IsVisible("BadgeManager.m_messageBadge"));
}

// The server committed the claim, whatever game the player goes back to, and the next start still claims it.
TEST_F(Mail, AClaimWhoseReplyIsLostIsPaidAfterARestore) {
  // Taps one button of the settings and confirms the question that follows. Open popups are closed
  // first, since the way there starts on the main screen.
  const auto inSettings = [&](std::string_view button) {
    PopupUI::HideAllPopup();
    game->Tap("GameUI.onClickDropDown");
    game->Wait(0.4);
    game->Tap("GameUI.onClickSetting");
    game->WaitForPopup(PopupType::SettingPopup);
    game->Tap(button);
    game->WaitForPopup(PopupType::CommonYesNoPopup);
    game->Tap("CommonYesNoPopup.OnClickOK");
    game->Wait(0.1);
  };
  // The save is made before the claim, so the game restored later knows nothing of it. The gift
  // can then be paid only if the note of the claim survives the restore.
  inSettings("SettingPopup.onClickSaveData");
  PopupUI::HideAllPopup();
  OpenMailbox();
  const int gift = Messages().front()->RewardResult.Value;
  ServerFaults faults;
  faults.mode = ServerFaults::Mode::Mute;
  Claim();
  ASSERT_EQ(Wallet().Diamond(), 0);

  faults.mode = ServerFaults::Mode::Working;
  inSettings("SettingPopup.onClickLoadData");
  game->WaitForScene("Title");
  // What the restore left in the store, not what the game still holds.
  KillAndRestart();
  game->SkipToGarage();
  game->Wait(1);
  EXPECT_EQ(Wallet().Diamond(), gift);
}

TEST_F(Mail, ACouponGrantsAllItsRewardsOnce) {
  Admin().AddCoupon("PITSTOP", {{ItemType::Gem, 0, 7}, {ItemType::Diamond, 0, 30}});
  OpenMailbox();
  EnterCoupon("PITSTOP");
  Redeem();
  game->WaitForPopup(PopupType::PurchaseResultPopup);
  // The coupon's popup has given way to the result. Several rewards are shown in
  // PurchaseResultPopup, while a coupon with one reward opens RewardPopup, as the next test
  // expects.
  EXPECT_THAT(game->Popups(), ElementsAre("MessagePopup", "PurchaseResultPopup"));
  EXPECT_EQ(game->Text("PurchaseResultPopup.m_otherCells#0"), "7");
  EXPECT_EQ(game->Text("PurchaseResultPopup.m_cashCell"), "30");

  game->Back();
  EnterCoupon("PITSTOP");
  Redeem();
  ExpectAlert("CouponError_2");
  EXPECT_EQ(Wallet().Gem(), 7);
  EXPECT_EQ(Wallet().Diamond(), 30);
}

TEST_F(Mail, TheSpacesAroundACodeAreNotPartOfIt) {
  Admin().AddCoupon("VROOM", {{ItemType::Gem, 0, 7}});
  OpenMailbox();
  std::vector<std::string> sent;
  auto& handler = Web::Instance().localHandler;
  // Listens in on the requests and passes them on. The capture copies the old handler before the
  // assignment replaces it. Calling handler itself from inside would call this function again
  // without end.
  handler = [&sent, server = handler](const HttpRequest& request) {
    if (request.url == Config::URL_COUPON)
      sent.push_back(JSONObject(Envelope::Open(GameCipher(), *request.body).value()).GetString("code"));
    return server(request);
  };
  EnterCoupon(" VROOM  ");
  Redeem();
  game->WaitForPopup(PopupType::RewardPopup);
  EXPECT_EQ(Wallet().Gem(), 7);
  EXPECT_THAT(sent, ElementsAre("VROOM")) << "a server need not trim what it is sent";
}

TEST_F(Mail, TheCouponPopupOutlastsEveryFailure) {
  Admin().AddCoupon("PITSTOP", {{ItemType::Gem, 0, 7}});
  OpenMailbox();
  ServerFaults faults;
  EnterCoupon("");
  Redeem();
  // An empty code is turned down in the game, and the server is not asked.
  EXPECT_EQ(faults.requests, 0);

  game->Tap("CouponPopup.m_input");
  game->Type("PITSTOP");
  Device::Instance().forcedReachability = false;
  Redeem();
  ExpectAlert("WarningNetworkConnectDesc");
  // Clears the forced value, so the device answers for itself again and the next failure is the
  // server's.
  Device::Instance().forcedReachability.reset();
  faults.mode = ServerFaults::Mode::Down;
  Redeem();
  // Unlike the missing network before it, this failure comes after the claim was noted, so the
  // alert adds that the gift is kept.
  EXPECT_EQ(game->Alert(), ServerFaults::DownAlert() + "\n" + LangPack::Get("GiftKept"));
  faults.mode = ServerFaults::Mode::Refusing;
  Redeem();
  EXPECT_EQ(game->Alert(), LangPack::Get("ServerRefusedError") + "\n" + LangPack::Get("GiftKept"));

  // Submitted twice, as the Enter key can past the busy indicator; then the popup closes before the reply.
  faults.mode = ServerFaults::Mode::Working;
  // Starts counting afresh, because the failed attempts above were requests too. Two submissions
  // must then make one.
  faults.requests = 0;
  Visible<CouponPopup>().onClick();
  Visible<CouponPopup>().onClick();
  PopupUI::HideAllPopup();
  game->WaitForPopup(PopupType::RewardPopup);
  EXPECT_EQ(faults.requests, 1);
  EXPECT_EQ(Wallet().Gem(), 7);
}

// The server commits each claim, and its reply is lost; the game is then tried again, or started again.
TEST_F(Mail, AGiftWhoseReplyIsLostIsPaidOnceAnswered) {
  Admin().AddCoupon("PITSTOP", {{ItemType::Gem, 0, 7}});
  OpenMailbox();
  const int gift = Messages().front()->RewardResult.Value;
  {
    // The faults last as long as this block. The restart after it meets a server that answers, and
    // there the waiting claims are settled.
    ServerFaults faults;
    faults.mode = ServerFaults::Mode::Mute;
    Claim();
    EnterCoupon("PITSTOP");
    Redeem();
    EXPECT_EQ(Wallet().Diamond(), 0);
    EXPECT_EQ(Wallet().Gem(), 0);
    PopupUI::HideAllPopup();
    OpenMailbox();
    EXPECT_EQ(Wallet().Diamond(), 0) << "asked again into silence";
  }
  game->Step();
  RestartInGarage();
  EXPECT_EQ(Wallet().Diamond(), gift);
  EXPECT_EQ(Wallet().Gem(), 7);

  OpenMailbox();
  // The server had already counted both as claimed, so neither can be taken again: the mail is
  // gone and the code is refused as used.
  EXPECT_FALSE(game->IsVisible("MessageCell"));
  EnterCoupon("PITSTOP");
  Redeem();
  ExpectAlert("CouponError_2");
  // A second start finds no claim left over. Had the notes stayed behind, the gifts would be paid
  // twice here.
  RestartInGarage();
  EXPECT_EQ(Wallet().Diamond(), gift);
  EXPECT_EQ(Wallet().Gem(), 7);
}

TEST_F(Mail, AClaimIsSavedBeforeTheServerHearsOfIt) {
  OpenMailbox();
  ServerFaults faults;
  faults.mode = ServerFaults::Mode::Mute;
  std::optional<std::string> saved;
  // Runs while the claim is on its way. A second Preferences opened on the same folder reads what
  // is on disk, whereas the game's own could hold a value not yet written. If this never runs,
  // saved stays empty and the check fails.
  faults.meanwhile = [&] {
    Preferences stored;
    stored.Open(*options.dataDir);
    saved = stored.GetString(Config::SAVE_GIFT_CLAIMS_KEY);
  };
  Claim();
  EXPECT_THAT(saved, testing::Optional(testing::HasSubstr("/message/receive"))) << "a kill now would lose the gift";
}

// Once the note's request was sent, the saved note took in the login, its secret among it, and kept it for resends.
TEST_F(Mail, ANoteHoldsWhatItHeldAfterItIsSent) {
  OpenMailbox();
  const int id = Messages().front()->id;
  ServerFaults faults;
  faults.mode = ServerFaults::Mode::Mute;
  Claim();
  PopupUI::HideAllPopup();
  // Sends the waiting claim a second time, so the note is looked at after both the first sending
  // and a repeat.
  OpenMailbox();
  game->Step();
  const JsonValue saved = JSONObject::Deserialize(Preferences::Instance().GetString(Config::SAVE_GIFT_CLAIMS_KEY));
  const auto notes = saved.Objects();
  ASSERT_EQ(notes.size(), 1u);
  std::vector<std::string> members;
  for (const auto& [name, value] : notes[0].Data()) members.push_back(name);
  // ElementsAre wants exactly these members in this order, so anything that sending added would
  // show up. The request is compared as a whole text: for message 12 it is
  // {"messageId":[12],"isDel":true}.
  EXPECT_THAT(members, ElementsAre("path", "request", "token", "reward"));
  EXPECT_EQ(notes[0].GetJSONObject("request")->ToString(),
            R"({"messageId":[)" + std::to_string(id) + R"(],"isDel":true})");
}

// A gift that the server no longer holds leaves the mailbox, and the player is not told to try again.
TEST_F(Mail, AGiftThatTheServerNoLongerHoldsLeavesTheMailbox) {
  OpenMailbox();
  ServerFaults faults;
  // Only the claim's address gets this answer. The refusal is final, so message and note both go,
  // and the alert does not promise a gift.
  faults.AnswerWith(Config::URL_MESSAGE_RECEIVE, R"({"success":false,"code":7,"reason":"there is no such message"})");
  Claim();
  EXPECT_EQ(game->Alert(), LangPack::Get("MailGiftGone"));
  EXPECT_FALSE(game->IsVisible("MessageCell"));
  EXPECT_TRUE(GiftClaims::Instance().IsEmpty());
  EXPECT_EQ(Wallet().Diamond(), 0);
}

// With the server switched off nothing goes out, so nothing is said to wait.
TEST_F(Mail, AClaimThatCannotGoOutIsNotSaidToWait) {
  OpenMailbox();
  const int gift = Messages().front()->RewardResult.Value;
  Config::SetUseWww(false);
  Claim();
  EXPECT_EQ(game->Alert(), LangPack::Get("MailClaimFail"));
  EXPECT_TRUE(GiftClaims::Instance().IsEmpty());
  // The switch is a setting of the whole game and stays off until it is turned back. The claim
  // that follows shows that the failed one left the mail claimable.
  Config::SetUseWww(true);
  Claim();
  EXPECT_EQ(Wallet().Diamond(), gift);
}

// A claim that waits, asked again while the server is switched off, still waits, and the player reads so.
TEST_F(Mail, AClaimThatWaitsStillWaitsWhenItCannotGoOutAgain) {
  OpenMailbox();
  const int gift = Messages().front()->RewardResult.Value;
  {
    ServerFaults faults;
    faults.mode = ServerFaults::Mode::Down;
    Claim();
  }
  // Both claims bring up the same words, so the first alert has to be gone before the second can
  // prove anything.
  game->WaitUntil([&] { return !game->Alert(); });
  Config::SetUseWww(false);
  Claim();
  // The claim was noted while the server was down. Being unable to send now does not undo that, so
  // the player reads the reason from before and not MailClaimFail.
  EXPECT_EQ(game->Alert(), ServerFaults::DownAlert() + "\n" + LangPack::Get("GiftKept"));
  Config::SetUseWww(true);
  Claim();
  EXPECT_EQ(Wallet().Diamond(), gift);
}

// A claim that could not be noted waits unsent, and the player reads why.
TEST_F(Mail, AClaimThatCannotBeSavedSaysWhy) {
  OpenMailbox();
  const int gift = Messages().front()->RewardResult.Value;
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // A file size limit of zero makes each write that would extend a file fail. Only the soft limit
  // is lowered, because a process without privileges may raise it again up to the hard one.
  const rlimit fullDisk{0, usual.rlim_max};
  // Writing past the limit raises SIGXFSZ, which ends the process by default. Once it is ignored,
  // the write returns an error that the game can report.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &fullDisk);
  Claim();
  // Limit and handler are put back before the checks, as both apply to the whole process and would
  // affect later writes as well.
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);
  EXPECT_EQ(game->Alert(), LangPack::Get("SaveFailedDesc") + "\n" + LangPack::Get("GiftKept"));
  EXPECT_EQ(Wallet().Diamond(), 0);
  game->Step();
  PopupUI::HideAllPopup();
  OpenMailbox();
  EXPECT_EQ(Wallet().Diamond(), gift);
}

// A note saved again with the next claim holds what it held before it was sent, and no reply changes it.
TEST_F(Mail, ANoteSavedAgainAfterItWasSentHoldsWhatItHeld) {
  Admin().SendMailToAll({"Second", {ItemType::Diamond, 0, 5}});
  OpenMailbox();
  ServerFaults faults;
  faults.mode = ServerFaults::Mode::Mute;
  Claim(0);
  // The first gift got no reply and is still in cell 0, so the second is in cell 1. Noting this
  // claim writes the first note again after it has been sent, which is the case under test.
  Claim(1);
  game->Step();
  const auto notes = JSONObject::Deserialize(Preferences::Instance().GetString(Config::SAVE_GIFT_CLAIMS_KEY)).Objects();
  ASSERT_EQ(notes.size(), 2u);
  for (const JSONObject& note : notes) {
    std::vector<std::string> asked;
    for (const auto& [name, value] : note.GetJSONObject("request")->Data()) asked.push_back(name);
    // Only what the claim itself asked for may be there. Login data added for the sending would
    // appear as further names.
    EXPECT_THAT(asked, ElementsAre("messageId", "isDel")) << note.ToString();
  }
}

TEST_F(Mail, AKeptClaimWhoseAmountWasSavedInAnotherFormPaysItWhole) {
  // Two ways in which a whole number may have been written: as a string and with a fraction. For a
  // gift of 20 the note then says "20" in quotes or 20.4, and both must pay 20.
  for (const char* form : {R"("{0}")", "{0}.4"}) {
    SCOPED_TRACE(form);
    // Each start draws its own claim's token.
    ++options.seed;
    RestartInGarage();
    PopupUI::HideAllPopup();
    // The welcome gift can be claimed in the first round only, so each round sends a mail of its
    // own.
    Admin().SendMailToAll({"Weekend gift", {ItemType::Diamond, 0, 40}});
    OpenMailbox();
    const int gift = Messages().front()->RewardResult.Value;
    // The second round starts with what the first one paid, so the gift is measured from here.
    const std::int64_t diamonds = Wallet().Diamond();
    {
      ServerFaults faults;
      faults.mode = ServerFaults::Mode::Mute;
      Claim();
    }
    Preferences& store = Preferences::Instance();
    std::string note = store.GetString(Config::SAVE_GIFT_CLAIMS_KEY);
    const std::string value = Format(R"("itemValue":{0})", gift);
    // Guards the replacement below, which would throw if the amount were not found, and prints the
    // note to show why.
    ASSERT_NE(note.find(value), std::string::npos) << note;
    note.replace(note.find(value), value.size(), Format(R"("itemValue":{0})", Format(form, gift)));
    store.SetString(Config::SAVE_GIFT_CLAIMS_KEY, note);
    game->Step();

    RestartInGarage();
    EXPECT_EQ(Wallet().Diamond(), diamonds + gift);
    // The gift is paid, and the note in its unusual form is also kept, unchanged, under the same
    // key with a suffix.
    EXPECT_EQ(
        Preferences::Instance().GetString(std::string(Config::SAVE_GIFT_CLAIMS_KEY) + std::string(kDamagedSuffix)),
        note);
  }
}

TEST_F(Mail, ANoteSavedWithTheLoginInItIsSentWithTheCurrentOne) {
  OpenMailbox();
  const std::string id = std::to_string(Messages().front()->id);
  // A note that has the login among the request's members, under a user number that is not this
  // player's.
  Preferences::Instance().SetString(Config::SAVE_GIFT_CLAIMS_KEY,
                                    R"([{"path":"/message/receive","request":{"messageId":[)" + id +
                                        R"(],"isDel":true,"claim":"t1","game":"torqlet","userId":999,)"
                                        R"("deviceToken":"old secret"},"token":"t1","pool":1}])");
  game->Step();
  Restart();
  ServerFaults faults;
  faults.mode = ServerFaults::Mode::Mute;
  // Limits the silence to the claim's address, so that the player can still log in and reach the
  // garage.
  faults.Affect(Config::URL_MESSAGE_RECEIVE);
  std::vector<JSONObject> sent;
  faults.heard = [&](const HttpRequest& request, const HttpResponse&, bool) {
    if (faults.affects(request)) sent.emplace_back(Envelope::Open(GameCipher(), *request.body).value());
  };
  game->SkipToGarage();
  game->Wait(0.1);
  ASSERT_EQ(sent.size(), 1u);
  // The old user number was replaced before sending, while the claim's token stayed the same, as
  // it is what marks the request as the same claim.
  EXPECT_NE(sent[0].GetInt("userId"), 999);
  EXPECT_EQ(sent[0].GetString("claim"), "t1");
  // No reply came, so the note must still be there, but the saved text no longer has the old login
  // in it.
  EXPECT_THAT(Preferences::Instance().GetString(Config::SAVE_GIFT_CLAIMS_KEY),
              testing::AllOf(testing::HasSubstr("t1"), testing::Not(testing::HasSubstr("secret"))));
}

TEST_F(Mail, ARefusalThatMayChangeLeavesTheClaimToBeSentAgain) {
  OpenMailbox();
  const int gift = Messages().front()->RewardResult.Value;
  ServerFaults faults;
  faults.mode = ServerFaults::Mode::Mute;
  Claim();
  // Each opening of the mailbox sends the claim again. The refusal must not discard it, the next
  // round pays it, and the last one must not pay it a second time.
  for (const auto mode : {ServerFaults::Mode::Refusing, ServerFaults::Mode::Working, ServerFaults::Mode::Working}) {
    faults.mode = mode;
    PopupUI::HideAllPopup();
    OpenMailbox();
  }
  EXPECT_EQ(Wallet().Diamond(), gift);
}

}  // namespace

}  // namespace torqlet
