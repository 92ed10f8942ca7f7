/*
 * Registers pictures of the game before play begins: the splash, the intro pages, the title and
 * what can hold a player back there. Faults, the server's status and stored preferences are put in
 * place before the title loads, so that its first requests already meet them. ShowScene gives a
 * scene without popups, while ShowHeldBack keeps the popups that the server's answer opens. An
 * exhibit picks one or the other by whether those popups belong in its picture.
 */
#include "app/opening/UpdateAlertPopup.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Stage.h"
#include "framework/Config.h"
#include "server/EmbeddedServer.h"
#include "tools/drive/game/ServerFaults.h"
#include "tools/gallery/Exhibit.h"
#include "tools/gallery/Wording.h"

namespace torqlet {
namespace {

// Popups are hidden only after the scene has arrived, because loading it may open some of its own.
// A popup meant for the picture must therefore be opened after this call.
void ShowScene(GameDriver& game, const char* name) {
  Stage::Instance().LoadScene(name);
  game.WaitForScene(name);
  PopupUI::HideAllPopup();
}

// The page is a template argument so that each instance takes the driver alone, as an exhibit's
// function must. Page 1 needs no tap; page 4 taps three times, half a second apart, and then waits
// 2 seconds for the page to play.
template <int Page>
void ShowIntroPage(GameDriver& game) {
  ShowScene(game, "Intro");
  for (int page = 1; page < Page; ++page) {
    game.Tap("IntroUI.onClickNext");
    game.Wait(0.5);
  }
  game.Wait(2);
}

/// The title as the server's answer leaves it, once the popup that answer opened has been closed.
void ShowHeldBack(GameDriver& game, const char* closingTap) {
  Preferences::Instance().SetInt(Config::SAVE_TERMS_KEY, 1);
  // Loaded directly and not through ShowScene, which would hide the very popup the server's answer
  // opens.
  Stage::Instance().LoadScene("Title");
  game.WaitForScene("Title");
  game.Wait(1);
  // Null means no tap, which leaves the title as the answer left it for the picture.
  if (closingTap) game.Tap(closingTap);
  game.Wait(1);
}

void SetStatus(const server::GameStatus& status) {
  Runtime::Get<server::EmbeddedServer>().Admin().SetStatus(status);
}

const Exhibit kIntroPages[] = {
    {"Intro1", ShowIntroPage<1>}, {"Intro2", ShowIntroPage<2>}, {"Intro3", ShowIntroPage<3>},
    {"Intro4", ShowIntroPage<4>}, {"Intro5", ShowIntroPage<5>}, {"Intro6", ShowIntroPage<6>},
    {"Intro7", ShowIntroPage<7>}, {"Intro8", ShowIntroPage<8>}, {"Intro9", ShowIntroPage<9>}};

}  // namespace

TQ_EXHIBIT(Splash) {
  game.Wait(0.9);
}

TQ_EXHIBIT(Title) {
  ShowScene(game, "Title");
  game.Wait(1);
}

TQ_EXHIBIT(Terms) {
  ShowScene(game, "Title");
  game.Open(PopupType::TermsPopup);
  game.Tap("TermsPopup.m_termsToggle");
}

TQ_EXHIBIT(Nickname) {
  ShowScene(game, "Title");
  game.Open(PopupType::NicknamePopup);
}

TQ_EXHIBIT(NicknameEmpty) {
  ShowScene(game, "Title");
  game.Open(PopupType::NicknamePopup);
  // Confirms without having entered a name, to bring out the answer to an empty one.
  game.Tap("NicknamePopup.onClick");
}

TQ_EXHIBIT(TitleQuit) {
  ShowScene(game, "Title");
  game.Wait(1);
  game.Back();
  game.WaitForPopup(PopupType::QuitPopup);
}

TQ_EXHIBIT(UpdateAlert) {
  Settings::Instance().updateUrl = "https://torqlet.example/download";
  ShowScene(game, "Title");
  game.Open(PopupType::UpdateAlertPopup, std::make_shared<UpdateAlertPopupData>("1.2.0"));
}

TQ_EXHIBIT(UpdateAlertWithoutLink) {
  ShowScene(game, "Title");
  game.Open(PopupType::UpdateAlertPopup, std::make_shared<UpdateAlertPopupData>("1.2.0"));
}

TQ_EXHIBIT(TitleRefused) {
  // The faults are a local of the body, so the title has to meet them during the waits in
  // ShowHeldBack, before the body ends.
  ServerFaults faults;
  faults.mode = ServerFaults::Mode::Refusing;
  ShowHeldBack(game, nullptr);
}

TQ_EXHIBIT(TitleServerDown) {
  ServerFaults faults;
  faults.mode = ServerFaults::Mode::Down;
  Preferences::Instance().SetInt(Config::SAVE_TERMS_KEY, 1);
  ShowScene(game, "Title");
  game.Tap("TitleUI.onClick");
  game.Wait(0.5);
}

TQ_EXHIBIT(TitleTooManyNewPlayers) {
  ServerFaults faults;
  // Only the guest login is touched, so other requests get their usual answers. The rewrite drops
  // the server's real reply and puts a refusal with code 12 in its place.
  faults.affects = [](const HttpRequest& request) { return request.url == Config::URL_GUEST_LOGIN; };
  faults.rewrite = [](std::string) { return std::string(R"({"success":false,"code":12})"); };
  Preferences::Instance().SetInt(Config::SAVE_TERMS_KEY, 1);
  ShowScene(game, "Title");
  game.Wait(0.5);
  game.Tap("TitleUI.onClick");
  game.Wait(0.5);
}

TQ_EXHIBIT(TitleMaintenanceNotice) {
  SetStatus({.lowestVersion = "1.0.0", .maintenance = "Back at noon"});
  AllowForeignText("Back at noon");  // the operator's own words
  ShowHeldBack(game, nullptr);
}

TQ_EXHIBIT(TitleMaintenance) {
  SetStatus({.lowestVersion = "1.0.0", .maintenance = "Back at noon"});
  AllowForeignText("Back at noon");  // the operator's own words, shown until the tap
  ShowHeldBack(game, "CommonYesNoPopup.OnClickOK");
}

TQ_EXHIBIT(TitleOutdated) {
  Settings::Instance().updateUrl = "https://torqlet.example/download";
  // The maintenance text is left out and keeps its default, so the version alone holds the player
  // back.
  SetStatus({.lowestVersion = "1.2.0"});
  ShowHeldBack(game, "TitleUI.onClick");
}

TQ_EXHIBIT(TitleOutdatedWithoutLink) {
  SetStatus({.lowestVersion = "1.2.0"});
  ShowHeldBack(game, "TitleUI.onClick");
}

}  // namespace torqlet
