/*
 * Plays the logo forwards, then in reverse, and leaves for the next scene after the second run.
 * The slow loading sits between the two runs, while the analytics start alongside the first.
 */
#include "app/opening/SplashUI.h"

#include "engine/core/Preferences.h"
#include "engine/draw/Typesetter.h"
#include "engine/platform/services/AnalyticsService.h"
#include "engine/scene/Bind.h"
#include "engine/scene/Stage.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/tweens/Tween.h"
#include "framework/Config.h"
#include "framework/analytics/AnalyticsManager.h"

namespace torqlet {
namespace {

/// For the moment at which the logo stands still, when a slow frame does not show.
void LoadAhead() {
  Typesetter::Instance().WarmUp();
  TemplateLibrary::Instance().Load("scenes/Game.xml");
}

}  // namespace

TQ_BIND(SplashUI, m_logo1, m_makerLogo);

void SplashUI::HandleStart() {
  PlayLogoAnimation();
  AnalyticsService::Instance().CheckDependencies(Config::SetFirebaseEnabled);
  AnalyticsManager::Instance().LoadAnalyticsData();
}

void SplashUI::PlayLogoAnimation() {
  m_makerLogo->SetActive(true);
  m_logo1->Finished.Connect(*this, [this] {
    // Finished comes after each run: the first finds m_fadingOut false, loads ahead and reverses
    // the tween; the second finds it true and changes the scene.
    if (std::exchange(m_fadingOut, true)) return GoToLobby();
    LoadAhead();
    m_logo1->PlayReverse();
  });
}

void SplashUI::GoToLobby() {
  const bool introSeen = Preferences::Instance().GetInt(Config::SAVE_INTRO_COMPLETE_KEY) != 0;
  Stage::Instance().LoadScene(introSeen ? "Title" : "Intro");
}

}  // namespace torqlet
