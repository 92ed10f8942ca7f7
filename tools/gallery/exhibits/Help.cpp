/*
 * Shows the pages of the help popup, single topics of the FAQ, and the quit, review, more games
 * and service notice dialogs. Three helpers do the shared steps, each from a skip to the garage.
 * Some dialogs depend on addresses in the shared Settings, which are therefore set before the
 * popup opens.
 */
#include "engine/core/Settings.h"
#include "game/HelpPopupData.h"
#include "game/widgets/ScreenArguments.h"
#include "tools/gallery/Exhibit.h"

namespace torqlet {
namespace {

// The page counts from 0 and equals the number of taps to the right: 0 stays on the first page, 5
// taps five times. The seconds decide how far the page has run when the exhibit ends.
void ShowLesson(GameDriver& game, int page, double seconds) {
  game.SkipToGarage();
  game.Open(PopupType::HelpPopup, std::make_shared<HelpPopupData>(true));
  for (int i = 0; i < page; ++i) game.Tap("SliderScrollView.onClickRight");
  game.Wait(seconds);
}

void ShowTopic(GameDriver& game, int faqID) {
  game.SkipToGarage();
  ShowFaqDetail(faqID);
  // ShowFaqDetail opens the popup itself and not through game.Open, so the wait is asked for here.
  game.WaitForPopup(PopupType::FaqDetailPopup);
}

void ShowWithLinks(GameDriver& game, PopupType type) {
  game.SkipToGarage();
  // Stays set after the exhibit; one address serves both settings, so the same helper does for all
  // three dialogs.
  Settings::Instance().storeUrl = Settings::Instance().crossUrl = "https://example.org/";
  game.Open(type);
}

}  // namespace

TQ_EXHIBIT(HelpWelcome) {
  ShowLesson(game, 0, 0);
}

TQ_EXHIBIT(HelpBuy) {
  ShowLesson(game, 1, 1.8);
}

TQ_EXHIBIT(HelpMerge) {
  ShowLesson(game, 2, 0.9);
}

TQ_EXHIBIT(HelpRace) {
  ShowLesson(game, 3, 3);
}

TQ_EXHIBIT(HelpRare) {
  ShowLesson(game, 4, 0.4);
}

TQ_EXHIBIT(HelpGrow) {
  ShowLesson(game, 5, 0.4);
}

TQ_EXHIBIT(HelpTopics) {
  game.SkipToGarage();
  game.Open(PopupType::FaqPopup);
}

TQ_EXHIBIT(HelpTopicRareCars) {
  ShowTopic(game, 5);
}

TQ_EXHIBIT(HelpTopicTeamBuffs) {
  ShowTopic(game, 9);
}

TQ_EXHIBIT(DialogQuit) {
  game.SkipToGarage();
  game.Open(PopupType::QuitPopup);
}

TQ_EXHIBIT(DialogQuitWithLink) {
  ShowWithLinks(game, PopupType::QuitPopup);
}

TQ_EXHIBIT(DialogReview) {
  ShowWithLinks(game, PopupType::ReviewPopup);
}

TQ_EXHIBIT(DialogMoreGames) {
  ShowWithLinks(game, PopupType::CrossBannerPopup);
}

TQ_EXHIBIT(DialogServiceNotice) {
  game.SkipToGarage();
  game.Open(PopupType::GameServiceEndNoticePopup);
}

TQ_EXHIBIT(DialogServiceNoticeOnASharedServer) {
  game.SkipToGarage();
  Settings::Instance().serverUrl = "https://127.0.0.1:8470";
  game.Open(PopupType::GameServiceEndNoticePopup);
  // Settings are shared, so the address is taken out once the popup is open and does not carry
  // over into later exhibits.
  Settings::Instance().serverUrl.clear();
}

}  // namespace torqlet
