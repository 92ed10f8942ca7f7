#include "data/records/Wealth.h"
#include "engine/core/Preferences.h"
#include "engine/platform/Device.h"
#include "engine/platform/WebRequest.h"
#include "framework/Config.h"
#include "framework/GameCipher.h"
#include "framework/formats/Envelope.h"
#include "framework/formats/JSONObject.h"
#include "player/garage/CarBoxManager.h"
#include "player/garage/CarManager.h"
#include "player/garage/StorageManager.h"
#include "player/online/MessageManager.h"
#include "screens/mail/CouponPopup.h"
#include "server/Administration.h"
#include "server/EmbeddedServer.h"
#include "tests/scenarios/GarageScenario.h"
#include "tools/drive/game/ServerFaults.h"

namespace torqlet {
namespace {

using server::ItemType;
using testing::ElementsAre;

class Mail : public GarageScenario {
 protected:
  static decltype(auto) Admin() { return Runtime::Get<server::EmbeddedServer>().Admin(); }
  static const auto& Messages() { return MessageManager::Instance().Messages(); }
  static Wealth& Wallet() { return Wealth::Instance(); }

  /// The welcome gift is the first message.
  void OpenMailbox() {
    game->DeviceClock().AdvanceSeconds(MessageManager::RELOAD_INTERVAL_SEC + 1);
    game->Tap("GameUI.onClickMessage");
    game->WaitForPopup(PopupType::MessagePopup);
  }

  void Claim(int index = 0) {
    game->Tap(Format("MessageCell#{0}.onClick", index));
    game->Wait(0.1);
  }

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

TEST_F(Mail, ClaimingGrantsTheRewardAndEmptiesTheBoxForGood) {
  Admin().SendMailToAll({"[ff0000]A visitor", {ItemType::Car, 76, 1}});
  OpenMailbox();
  const int gift = Messages().front()->RewardResult.Value;
  EXPECT_EQ(game->Text("MessageCell#1.m_nameLabel"), "[ff0000]A visitor");
  EXPECT_TRUE(game->IsVisible("BadgeManager.m_messageBadge"));

  Claim();
  EXPECT_EQ(Wallet().Diamond(), gift);
  Claim();
  EXPECT_THAT(Board(1, 5), ElementsAre(76));
  EXPECT_TRUE(game->IsVisible("MessagePopup.m_emptyObject"));
  EXPECT_FALSE(game->IsVisible("BadgeManager.m_messageBadge"));

  game->Back();
  OpenMailbox();
  EXPECT_FALSE(game->IsVisible("MessageCell"));
}

TEST_F(Mail, WhatWouldFindNoRoomStaysInTheMailbox) {
  Give({2, 3, 4, 5, 71, 76, 81});
  PopupUI::HideAllPopup();
  Admin().SendMailToAll({"Rare car", {ItemType::Car, 71, 1}});
  Admin().SendMailToAll({"Box", {ItemType::CarBox, 1, 1}});
  Admin().SendMailToAll({"Rare box", {ItemType::CarBox, 2, 1}});
  OpenMailbox();
  Claim();

  Claim(0);
  ExpectAlert("AlertWarningRareGarageSlot");
  Claim(1);
  ExpectAlert("AlertWarningNormalGarageSlot");
  EXPECT_EQ(Messages().size(), 3u);
  Claim(2);
  EXPECT_EQ(Messages().size(), 2u) << "a rare box can wait in the overflow storage";
}

TEST_F(Mail, BoxesBeyondTheFreeSlotsWaitForRoom) {
  Give({2, 3, 4});
  Admin().SendMailToAll({"Boxes", {ItemType::CarBox, 1, 3}});
  Admin().AddCoupon("BOX", {{ItemType::CarBox, 1, 1}});
  OpenMailbox();
  Claim(1);
  EnterCoupon("BOX");
  Redeem();
  EXPECT_EQ(CarBoxManager::Instance().CarBoxs().size(), 1u);
  EXPECT_EQ(StorageManager::Instance().GetStorageCount(), 3);
}

TEST_F(Mail, AFailedClaimSaysSoAndCanBeRepeated) {
  OpenMailbox();
  const int gift = Messages().front()->RewardResult.Value;
  ServerFaults faults;
  faults.mode = ServerFaults::Mode::Refusing;
  Claim();
  ExpectAlert("MailClaimFail");
  faults.mode = ServerFaults::Mode::Down;
  Claim();
  EXPECT_EQ(game->Alert(), ServerFaults::DownAlert());
  EXPECT_EQ(Wallet().Diamond(), 0);

  faults.mode = ServerFaults::Mode::Working;
  faults.meanwhile = PopupUI::HideAllPopup;
  Claim();
  EXPECT_EQ(Wallet().Diamond(), gift);
  EXPECT_FALSE(game->IsVisible("BadgeManager.m_messageBadge"));
}

TEST_F(Mail, ACouponGrantsAllItsRewardsOnce) {
  Admin().AddCoupon("PITSTOP", {{ItemType::Gem, 0, 7}, {ItemType::Diamond, 0, 30}});
  OpenMailbox();
  EnterCoupon("PITSTOP");
  Redeem();
  game->WaitForPopup(PopupType::RewardPopup);
  EXPECT_THAT(game->Popups(), ElementsAre("MessagePopup", "RewardPopup"));
  EXPECT_EQ(game->Text("RewardPopup.m_valueLabel"), "7");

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
  EXPECT_EQ(faults.requests, 0);

  game->Tap("CouponPopup.m_input");
  game->Type("PITSTOP");
  Device::Instance().forcedReachability = false;
  Redeem();
  ExpectAlert("WarningNetworkConnectDesc");
  Device::Instance().forcedReachability.reset();
  faults.mode = ServerFaults::Mode::Down;
  Redeem();
  EXPECT_EQ(game->Alert(), ServerFaults::DownAlert());
  faults.mode = ServerFaults::Mode::Refusing;
  Redeem();
  ExpectAlert("CouponError_0");

  // Submitted twice, as the Enter key can past the busy indicator; then the popup closes before the reply.
  faults.mode = ServerFaults::Mode::Working;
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
  EXPECT_FALSE(game->IsVisible("MessageCell"));
  EnterCoupon("PITSTOP");
  Redeem();
  ExpectAlert("CouponError_2");
  RestartInGarage();
  EXPECT_EQ(Wallet().Diamond(), gift);
  EXPECT_EQ(Wallet().Gem(), 7);
}

TEST_F(Mail, AClaimIsSavedBeforeTheServerHearsOfIt) {
  OpenMailbox();
  ServerFaults faults;
  faults.mode = ServerFaults::Mode::Mute;
  std::optional<std::string> saved;
  faults.meanwhile = [&] {
    Preferences stored;
    stored.Open(*options.dataDir);
    saved = stored.GetString(Config::SAVE_GIFT_CLAIMS_KEY);
  };
  Claim();
  EXPECT_THAT(saved, testing::Optional(testing::HasSubstr("/message/receive"))) << "a kill now would lose the gift";
}

TEST_F(Mail, ARefusalThatMayChangeLeavesTheClaimToBeSentAgain) {
  OpenMailbox();
  const int gift = Messages().front()->RewardResult.Value;
  ServerFaults faults;
  faults.mode = ServerFaults::Mode::Mute;
  Claim();
  for (const auto mode : {ServerFaults::Mode::Refusing, ServerFaults::Mode::Working, ServerFaults::Mode::Working}) {
    faults.mode = mode;
    PopupUI::HideAllPopup();
    OpenMailbox();
  }
  EXPECT_EQ(Wallet().Diamond(), gift);
}

}  // namespace

}  // namespace torqlet
