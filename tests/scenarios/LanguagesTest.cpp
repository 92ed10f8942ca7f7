/*
 * Shows the same screens in one language after another and compares the words on them with what a
 * reader of that language should see. The tests share a pattern: a table of languages and texts, a
 * change through LangPack, a screen opened afresh, and a wait until it has closed, so that the
 * next round starts from the main screen. Mail is sent through the embedded server's
 * administration, without going through the game. One fixture fills the garage to see where gifts
 * say they wait, and another changes a text file before the player signs up.
 */
#include <fstream>

#include "data/records/Wealth.h"
#include "data/tables/CarTable.h"
#include "data/tables/ShopTable.h"
#include "engine/core/Assets.h"
#include "engine/core/Format.h"
#include "engine/input/Input.h"
#include "engine/widgets/ScrollView.h"
#include "framework/Config.h"
#include "framework/lang/LangPack.h"
#include "player/garage/CarManager.h"
#include "player/online/MessageManager.h"
#include "player/wiring/PopupArguments.h"
#include "server/Administration.h"
#include "server/EmbeddedServer.h"
#include "tests/scenarios/GarageScenario.h"
#include "ui/popup/PopupUI.h"

namespace torqlet {
namespace {

using server::ItemType;

/// A player on the main screen, who reads the game's words in one language after another.
class Languages : public GarageScenario {
 protected:
  // With decltype(auto) a reference comes back as a reference, where plain auto would make a copy.
  static decltype(auto) Admin() { return Runtime::Get<server::EmbeddedServer>().Admin(); }

  void OpenMailbox() {
    // The mailbox reuses its list until the reload interval has passed. Going one second beyond it
    // makes the popup fetch mail that was sent since.
    game->DeviceClock().AdvanceSeconds(MessageManager::RELOAD_INTERVAL_SEC + 1);
    game->Tap("GameUI.onClickMessage");
    game->WaitForPopup(PopupType::MessagePopup);
  }

  void OpenRacers() {
    game->Tap("GameUI.onClickUpgrade");
    // Touches are refused for a while as the popup opens, and a tap on the tab during that time
    // would be lost.
    game->WaitUntil([] { return Input::Instance().IsTouchEnabled(); });
    game->Tap("UpgradePopup/TabRacer");
  }
};

TEST_F(Languages, ALockedRacersTeamIsUnknownInThePlayersLanguage) {
  const struct {
    LangType language;
    const char* team;
  } cases[] = {{LangType::ENG, "TEAM ????"}, {LangType::KOR, "팀 ????"}, {LangType::THA, "ทีม ????"}};
  for (const auto& [language, team] : cases) {
    LangPack::ChangeLangType(language);
    OpenRacers();
    EXPECT_EQ(game->Text("RacerUprageCell.m_engNameLabel"), "????") << EnumName(language);
    EXPECT_EQ(game->Text("RacerUprageCell.m_teamNameLabel"), team) << EnumName(language);
    game->Back();
    game->WaitUntil([&] { return game->Popups().empty(); });
  }
}

TEST_F(Languages, ARacerWhoseNameIsTheSameInEveryLanguageIsNamedOnce) {
  // Owning car 11 makes the first racer known, so that its name takes the place of the question
  // marks.
  CarManager::Instance().AddCar(11, -1, false);
  for (const LangType language : {LangType::ESP, LangType::GER, LangType::KOR}) {
    LangPack::ChangeLangType(language);
    OpenRacers();
    EXPECT_EQ(game->Text("RacerUprageCell.m_engNameLabel"), "Juno");
    const bool namedTwice = game->IsVisible("RacerUprageCell.m_nameLabel");
    // The second label is there for a name that differs from the English one. Comparing two
    // booleans checks both sides: it must be shown in Korean and hidden in Spanish and German.
    EXPECT_EQ(namedTwice, language == LangType::KOR) << EnumName(language);
    game->Back();
    game->WaitUntil([&] { return game->Popups().empty(); });
  }
}

TEST_F(Languages, ACarWhoseNameIsTheSameInEveryLanguageIsNamedOnceInTheCollection) {
  for (const LangType language : {LangType::ESP, LangType::GER, LangType::KOR}) {
    LangPack::ChangeLangType(language);
    game->Tap("GameUI.onClickDropDown");
    game->Wait(0.2);
    game->Tap("GameUI.onClickCarGuide");
    game->WaitForPopup(PopupType::CarGuidePopup);
    // The same rule as for racers, here for the first car of the collection.
    EXPECT_EQ(game->IsVisible("CarInfoUI.m_nameLabel"), language == LangType::KOR) << EnumName(language);
    game->Back();
    game->WaitUntil([&] { return game->Popups().empty(); });
  }
}

TEST_F(Languages, AMailedGiftReadsItsNameAndAmountInTheLanguagesOrder) {
  // All three are sent before the first language is read, so each round finds the same list. The
  // last number of a gift is the amount that its line shows.
  Admin().SendMailToAll({"Diamonds", {ItemType::Diamond, 0, 20}});
  Admin().SendMailToAll({"Slot", {ItemType::TrackSlot, 1, 1}});
  Admin().SendMailToAll({"Badges", {ItemType::TeamBadge, 5, 30}});
  const struct {
    LangType language;
    const char *diamonds, *slot, *badges;
  } cases[] = {{LangType::ENG, "Diamonds 20", "Track Slot 1", "Midnight badges 30"},
               {LangType::GER, "20 Diamanten", "+1 Startplatz", "30 Mitternachts\u00ADabzeichen"},
               {LangType::ESP, "20 Diamantes", "+1 Plaza de pista", "30 Insignias de Medianoche"},
               {LangType::KOR, "다이아 20", "트랙 슬롯 +1", "미드나이트 배지 30"},
               {LangType::THA, "เพชร 20", "ช่องสนาม +1", "ตรามิดไนต์ 30"}};
  for (const auto& [language, diamonds, slot, badges] : cases) {
    LangPack::ChangeLangType(language);
    OpenMailbox();
    // The welcome gift comes first.
    EXPECT_EQ(game->Text("MessageCell#1.m_descLabel"), diamonds) << EnumName(language);
    EXPECT_EQ(game->Text("MessageCell#2.m_descLabel"), slot) << EnumName(language);
    EXPECT_EQ(game->Text("MessageCell#3.m_descLabel"), badges) << EnumName(language);
    game->Back();
  }
}

TEST_F(Languages, TheTimeAwayReadsAsOneSentenceOfTheLanguage) {
  const struct {
    LangType language;
    const char* away;
  } cases[] = {{LangType::ENG, "Time away: 40m 0s"},
               {LangType::CHI_S, "离开时间：40分0秒"},
               {LangType::GER, "Abwesend: 40 Min. 0 Sek."},
               {LangType::KOR, "자리를 비운 시간: 40분 0초"}};
  for (const auto& [language, away] : cases) {
    LangPack::ChangeLangType(language);
    // Away for 2400 seconds, which is 40 minutes, and the zero seconds are written out too. Each
    // round is an absence of its own, so the time does not add up from one language to the next.
    game->Away(40 * 60);
    game->WaitForPopup(PopupType::OfflineRewardPopup);
    EXPECT_EQ(game->Text("OfflineRewardPopup.m_timeLabel"), away);
    game->Back();
    game->WaitUntil([&] { return game->Popups().empty(); });
  }
}

TEST_F(Languages, TheDailyGiftsNameTheirGiftsForTheirCounts) {
  const struct {
    LangType language;
    const char *boxes, *badges;
  } cases[] = {{LangType::ENG, "Super Rare Box", "Midnight badges"},
               {LangType::GER, "Superkisten", "Mitternachts\u00ADabzeichen"},
               {LangType::ESP, "Cajas superraras", "Insignias de Medianoche"},
               {LangType::KOR, "슈퍼 레어 상자", "미드나이트 배지"},
               {LangType::THA, "กล่องหายากพิเศษ", "ตรามิดไนต์"}};
  for (const auto& [language, boxes, badges] : cases) {
    LangPack::ChangeLangType(language);
    game->Tap("GameUI.onClickDropDown");
    game->Wait(0.2);
    game->Tap("GameUI.onClickAttendance");
    game->WaitForPopup(PopupType::AttendancePopup);
    EXPECT_EQ(game->Text("AttendanceCell#2.m_rewardNameLabel"), badges) << EnumName(language);
    // The fourth cell gives two boxes, which is why German and Spanish expect the plural,
    // "Superkisten" and "Cajas superraras".
    EXPECT_EQ(game->Text("AttendanceCell#4.m_rewardValueLabel"), "2");
    EXPECT_EQ(game->Text("AttendanceCell#4.m_rewardNameLabel"), boxes) << EnumName(language);
    game->Back();
    game->WaitUntil([&] { return game->Popups().empty(); });
  }
}

TEST_F(Languages, TheProfileNamesGoldAsTheTrackDoes) {
  // The amount keeps its "G" in each of these languages, whatever their own word for gold is. The
  // player has earned nothing yet, hence the zero.
  for (const LangType language : {LangType::CHI_S, LangType::KOR, LangType::THA, LangType::GER}) {
    LangPack::ChangeLangType(language);
    game->Tap("GameUI.onClickPlayerInfo");
    game->WaitForPopup(PopupType::PlayerInfoPopup);
    EXPECT_EQ(game->Text("PlayerInfoPopup.m_goldLabel"), "0G") << EnumName(language);
    game->Back();
    game->WaitUntil([&] { return game->Popups().empty(); });
  }
}

/// Every gift of a list is named, in the player's language.
TEST_F(Languages, EveryGiftOfAPackIsNamed) {
  constexpr int kRookiePack = 12;
  const auto pack = ShopTable::GetData(kRookiePack);
  const auto pool = pack->RewardPoolData();
  // RewardTypes and RewardIDs run side by side, so the position of the first car in one finds its
  // ID in the other: with types Diamond, Car, Gold it is RewardIDs[1]. If the pack held no car,
  // the position would be past the end and at() would throw.
  const int car = pool->RewardIDs.at(std::ranges::find(pool->RewardTypes, RewardType::Car) - pool->RewardTypes.begin());
  const struct {
    LangType language;
    const char *diamonds, *gold;
  } cases[] = {{LangType::GER, "Diamanten", "Gold"}, {LangType::KOR, "다이아", "골드"}, {LangType::THA, "เพชร", "ทอง"}};
  // The loop buys the same pack once for each language, so its limit has to allow three purchases.
  // The table hands out its rows as const, which is the reason for the cast.
  const_cast<ShopData&>(*pack).PurchaseLimitValue = std::size(cases);
  for (const auto& [language, diamonds, gold] : cases) {
    LangPack::ChangeLangType(language);
    game->Open(PopupType::PackagePopup, std::make_shared<PackagePopupData>(pack));
    game->Tap("PackageShopCell.onClick");
    game->ConfirmPurchase();
    game->WaitForPopup(PopupType::PurchaseResultPopup);
    // The car's name is asked for inside the loop, after the change of language, so it is the name
    // in the language on screen.
    EXPECT_EQ(game->Text("PurchaseResultPopup.m_carCells#0.m_nameLabel"), CarTable::GetData(car)->name());
    EXPECT_EQ(game->Text("PurchaseResultPopup.m_cashCell.m_nameLabel"), diamonds) << EnumName(language);
    EXPECT_EQ(game->Text("PurchaseResultPopup.m_goldCell.m_nameLabel"), gold) << EnumName(language);
    game->Back();
    game->WaitUntil([&] { return game->Popups().empty(); });
  }
}

/// A garage with no free slot on its normal page.
class FullGarage : public Languages {
 protected:
  // Gives cars until no slot is free, which GetEmptySlot reports with a negative number. The
  // popups that this raises are cleared away afterwards, as they would cover the buttons that the
  // tests tap.
  FullGarage() {
    while (CarManager::Instance().GetEmptySlot(GarageType::Normal, 0) >= 0) Give({1});
    PopupUI::HideAllPopup();
    game->Wait(0.5);
  }

  // Looked up at each call, so it follows the current language. A text kept from before
  // ChangeLangType would be in the wrong one.
  static std::string Waits() { return LangPack::Get("GiftWaitsForSlot"); }
};

TEST_F(FullGarage, ABoxBoughtWithoutASlotSaysWhereItWaits) {
  constexpr int kBox = Config::CONST_SUPER_RARE_BOX_SHOP_ID;
  const auto rows = ShopTable::GetData(ShopMenuType::Other);
  // A shop cell is numbered by the place of its row in the menu: if the box is the third row, the
  // tap goes to "OtherShopCell#2.onClick".
  const std::string cell =
      Format("OtherShopCell#{0}.onClick", std::ranges::find(rows, ShopTable::GetData(kBox)) - rows.begin());
  for (const LangType language : {LangType::GER, LangType::KOR, LangType::THA}) {
    LangPack::ChangeLangType(language);
    // The box is bought anew in each language, so each round brings the money for one.
    Wealth::Instance().AddDiamond(ShopTable::GetData(kBox)->Price);
    game->Tap("GameUI.onClickShop");
    game->WaitForPopup(PopupType::ShopPopup);
    game->Tap(Format("ShopPopup.m_menu/{0}", ShopTabMenu::Other));
    game->Tap(cell);
    game->WaitForPopup(PopupType::RewardPopup);
    EXPECT_THAT(game->Text("RewardPopup.m_desclabel"), testing::HasSubstr(Waits())) << EnumName(language);
    PopupUI::HideAllPopup();
    game->WaitUntil([&] { return game->Popups().empty(); });
  }
}

TEST_F(FullGarage, TheSponsorsCarSaysWhereItWaits) {
  LangPack::ChangeLangType(LangType::KOR);
  game->Tap("GameUI.onClickSponsor");
  game->WaitForPopup(PopupType::SponsorPopup);
  game->Tap("SponsorPopup.onClickAd");
  game->WatchAdvert();
  game->WaitForPopup(PopupType::RewardPopup);
  // The popup's text may say more than this sentence, so it is searched for and not compared
  // whole.
  EXPECT_THAT(game->Text("RewardPopup.m_desclabel"), testing::HasSubstr(Waits()));
}

TEST_F(FullGarage, AMailedCarThatFindsNoSlotSaysWhereItWaits) {
  LangPack::ChangeLangType(LangType::THA);
  Admin().SendMailToAll({"Car", {ItemType::Car, 2, 1}});
  OpenMailbox();
  // The welcome gift has cell 0, so the mailed car is in cell 1. Its notice comes as an alert and
  // not in a reward popup.
  game->Tap("MessageCell#1.onClick");
  game->Wait(0.1);
  EXPECT_EQ(game->Alert(), Waits());
}

/// The welcome comes from the game's files, so a translator's change reaches it. The player signs up only once the
/// changed file is in place.
class WelcomeFromTheFiles : public Scenario {
 protected:
  // Order matters here: the changed file must be on disk and options must name its folder before
  // Restart, since the welcome is sent when the player signs up on the way to the garage.
  WelcomeFromTheFiles() {
    const auto folder = m_assets.Path() / "text" / "Langs";
    std::filesystem::create_directories(folder);
    std::string file = *Assets::Instance().Read("text/Langs/mail.tsv");
    const std::string german = "Willkommen bei Torqlet!";
    // Replaces the last place where the German sentence stands. If the file no longer has it,
    // rfind gives npos and replace throws, so the fixture fails instead of testing an unchanged
    // file.
    file.replace(file.rfind(german), german.size(), "Schön, dass du da bist!");
    // The stream is a temporary and closes at the end of this statement, so the whole text is
    // written before the restart reads it.
    std::ofstream(folder / "mail.tsv") << file;
    options.assets = m_assets.Path();
    Restart();
    game->SkipToGarage();
    LangPack::ChangeLangType(LangType::GER);
  }

  DataFolder m_assets;
};

TEST_F(WelcomeFromTheFiles, TheWelcomeMessageReadsAsTheFilesHaveIt) {
  game->Tap("GameUI.onClickMessage");
  game->WaitForPopup(PopupType::MessagePopup);
  EXPECT_EQ(game->Text("MessageCell#0.m_nameLabel"), "Schön, dass du da bist!");
}

}  // namespace
}  // namespace torqlet
