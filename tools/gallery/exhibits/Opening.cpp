#include "app/opening/UpdateAlertPopup.h"
#include "engine/scene/Stage.h"
#include "tools/gallery/Exhibit.h"

namespace torqlet {
namespace {

void ShowScene(GameDriver& game, const char* name) {
  Stage::Instance().LoadScene(name);
  game.WaitForScene(name);
  PopupUI::HideAllPopup();
}

template <int Page>
void ShowIntroPage(GameDriver& game) {
  ShowScene(game, "Intro");
  for (int page = 1; page < Page; ++page) {
    game.Tap("IntroUI.onClickNext");
    game.Wait(0.5);
  }
  game.Wait(2);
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

TQ_EXHIBIT(UpdateAlert) {
  Settings::Instance().updateUrl = "https://torqlet.example/download";
  ShowScene(game, "Title");
  game.Open(PopupType::UpdateAlertPopup, std::make_shared<UpdateAlertPopupData>("1.2.0"));
}

}  // namespace torqlet
