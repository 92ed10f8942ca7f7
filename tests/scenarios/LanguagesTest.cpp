#include <fstream>

#include "engine/core/Assets.h"
#include "engine/core/Format.h"
#include "engine/input/Input.h"
#include "engine/widgets/ScrollView.h"
#include "framework/lang/LangPack.h"
#include "player/garage/CarManager.h"
#include "player/online/MessageManager.h"
#include "server/Administration.h"
#include "server/EmbeddedServer.h"
#include "tests/scenarios/GarageScenario.h"

namespace torqlet {
namespace {

using server::ItemType;

/// A player on the main screen, who reads the game's words in one language after another.
class Languages : public GarageScenario {
 protected:
  static decltype(auto) Admin() { return Runtime::Get<server::EmbeddedServer>().Admin(); }

  void OpenMailbox() {
    game->DeviceClock().AdvanceSeconds(MessageManager::RELOAD_INTERVAL_SEC + 1);
    game->Tap("GameUI.onClickMessage");
    game->WaitForPopup(PopupType::MessagePopup);
  }

  void OpenRacers() {
    game->Tap("GameUI.onClickUpgrade");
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
  CarManager::Instance().AddCar(11, -1, false);
  for (const LangType language : {LangType::ESP, LangType::GER, LangType::KOR}) {
    LangPack::ChangeLangType(language);
    OpenRacers();
    EXPECT_EQ(game->Text("RacerUprageCell.m_engNameLabel"), "Juno");
    const bool namedTwice = game->IsVisible("RacerUprageCell.m_nameLabel");
    EXPECT_EQ(namedTwice, language == LangType::KOR) << EnumName(language);
    game->Back();
    game->WaitUntil([&] { return game->Popups().empty(); });
  }
}

TEST_F(Languages, AMailedGiftReadsItsNameAndAmountInTheLanguagesOrder) {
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
    EXPECT_EQ(game->Text("AttendanceCell#4.m_rewardValueLabel"), "2");
    EXPECT_EQ(game->Text("AttendanceCell#4.m_rewardNameLabel"), boxes) << EnumName(language);
    game->Back();
    game->WaitUntil([&] { return game->Popups().empty(); });
  }
}

TEST_F(Languages, TheProfileNamesGoldAsTheTrackDoes) {
  for (const LangType language : {LangType::CHI_S, LangType::KOR, LangType::THA, LangType::GER}) {
    LangPack::ChangeLangType(language);
    game->Tap("GameUI.onClickPlayerInfo");
    game->WaitForPopup(PopupType::PlayerInfoPopup);
    EXPECT_EQ(game->Text("PlayerInfoPopup.m_goldLabel"), "0G") << EnumName(language);
    game->Back();
    game->WaitUntil([&] { return game->Popups().empty(); });
  }
}

/// The welcome comes from the game's files, so a translator's change reaches it. The player signs up only once the
/// changed file is in place.
class WelcomeFromTheFiles : public Scenario {
 protected:
  WelcomeFromTheFiles() {
    const auto folder = m_assets.Path() / "text" / "Langs";
    std::filesystem::create_directories(folder);
    std::string file = *Assets::Instance().Read("text/Langs/mail.tsv");
    const std::string german = "Willkommen bei Torqlet!";
    file.replace(file.rfind(german), german.size(), "Schön, dass du da bist!");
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
