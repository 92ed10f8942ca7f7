/*
 * Covers the guide, the question pages and the popups that carry a link button. Each test starts
 * in the garage and opens popups through the menu, through the driver, or directly by the id of a
 * page. The tests check which ways of closing work, that texts fit in every language, and that
 * link buttons follow the settings.
 */
#include "data/tables/FaqTable.h"
#include "engine/platform/Device.h"
#include "engine/scene/Widget.h"
#include "framework/analytics/AnalyticsManager.h"
#include "game/HelpPopupData.h"
#include "game/widgets/ScreenArguments.h"
#include "tests/scenarios/Scenario.h"
#include "ui/popup/PopupUI.h"
#include "ui/widgets/lists/SliderScrollView.h"

namespace torqlet {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Help : public Scenario {
 protected:
  Help() { game->SkipToGarage(); }

  // The menu needs a moment to unfold before its button can be tapped.
  void OpenFromMenu(std::string_view button, PopupType type) {
    game->Tap("GameUI.onClickDropDown");
    game->Wait(0.4);
    game->Tap(button);
    game->WaitForPopup(type);
  }
};

TEST_F(Help, TheFirstGuideClosesOnItsLastPageOnly) {
  game->Open(PopupType::HelpPopup, std::make_shared<HelpPopupData>(true));
  EXPECT_THAT(game->Text("HelpPopup.OpenCasterLabel"), testing::HasSubstr("Redline"));
  for (int page = 1; page < Visible<SliderScrollView>().MAX; ++page) {
    EXPECT_FALSE(game->IsVisible("HelpPopup.m_closeButtonObject"));
    // Going back must have no effect before the last page; if it closed the guide, the tap on the
    // arrow that follows would find nothing.
    game->Back();
    game->Tap("SliderScrollView.onClickRight");
  }
  // Still true on the last page, and false once the guide has been closed.
  EXPECT_TRUE(AnalyticsManager::Instance().isValid("guide_end"));
  game->Tap("HelpPopup.m_closeButtonObject");
  EXPECT_THAT(game->Popups(), IsEmpty());
  EXPECT_FALSE(AnalyticsManager::Instance().isValid("guide_end"));

  // Opened from the menu, the same popup can be closed at once, on its first page.
  OpenFromMenu("GameUI.onClickHelp", PopupType::HelpPopup);
  EXPECT_TRUE(game->IsVisible("HelpPopup.m_closeButtonObject"));
  game->Back();
  EXPECT_THAT(game->Popups(), IsEmpty());
}

TEST_F(Help, ATopicOpensItsPageAndAMissingOneSaysSo) {
  OpenFromMenu("GameUI.onClickFaq", PopupType::FaqPopup);
  game->Tap("FaqCell#1");
  EXPECT_EQ(game->Text("FaqDetailPopup.m_textLabel"), FaqTable::Datas()[1]->descript());
  EXPECT_FALSE(game->IsVisible("FaqDetailPopup.m_buffObject"));
  game->Back();

  // No page has the id -1, so the popup must show the substitute text.
  ShowFaqDetail(-1);
  EXPECT_EQ(game->Text("FaqDetailPopup.m_textLabel"), LangPack::Get("FaqMissingDesc"));
}

TEST_F(Help, EveryPageFitsInEveryLanguage) {
  for (int language = 0; language < kLanguageCount; ++language) {
    LangPack::ChangeLangType(static_cast<LangType>(language));
    for (const auto& page : FaqTable::Datas()) {
      ShowFaqDetail(page->id);
      // Checks the widgets directly, page by page. What they report is gathered and asserted once,
      // after the last language.
      for (Widget* widget : Select("FaqDetailPopup").GetAllInChildren<Widget>()) widget->Check();
      PopupUI::HideAllPopup();
    }
  }
  EXPECT_THAT(game->Problems(), IsEmpty());
}

TEST_F(Help, ALinkThatIsNotConfiguredHidesItsButton) {
  for (const PopupType type : {PopupType::QuitPopup, PopupType::ReviewPopup, PopupType::CrossBannerPopup}) {
    game->Open(type);
    EXPECT_FALSE(game->IsVisible(Format("{0}.m_linkButton", type)));
    game->Back();
  }
}

TEST_F(Help, LinkButtonsOpenTheirLinkWithoutConfirming) {
  // Set before the popups open, since without a configured link the button is hidden.
  Settings::Instance().crossUrl = "https://example.org/games";
  Settings::Instance().storeUrl = "https://example.org/store";
  for (const PopupType type : {PopupType::QuitPopup, PopupType::ReviewPopup}) {
    // The callback belongs to the OK button, so it fails the test if following the link also
    // confirms the popup.
    game->Open(type, {}, [] { ADD_FAILURE() << "The OK action ran"; });
    game->Tap(Format("{0}.m_linkButton", type));
    EXPECT_THAT(game->Popups(), IsEmpty());
  }
  EXPECT_THAT(Device::Instance().OpenedLinks(), ElementsAre("https://example.org/games", "https://example.org/store"));
}

}  // namespace
}  // namespace torqlet
