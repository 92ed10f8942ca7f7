/*
 * Leads the player through the intro's pages and on to the title. An accepted tap locks further
 * ones, then slides the current page out and the next one in; the outgoing page's finished tween
 * unlocks the taps again. Passing the last page and skipping both end in complete().
 */
#include "app/opening/IntroUI.h"

#include "engine/core/Preferences.h"
#include "engine/scene/Bind.h"
#include "engine/scene/Stage.h"
#include "engine/tweens/Tween.h"
#include "engine/widgets/Label.h"
#include "framework/Config.h"
#include "framework/PrefsManager.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/lang/Amount.h"
#include "framework/lang/LangPack.h"
#include "player/user/TQUser.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {
namespace {

struct PageSound {
  std::size_t page;
  std::string_view name;
};

// Pages count from 0, so "menu" belongs to the seventh page and sounds once the sixth has slid
// out.
constexpr PageSound kPageSounds[] = {{6, "menu"}, {7, "merge_1"}, {8, "hero_merge_start"}};

}  // namespace

TQ_BIND(IntroUI, m_layers, m_pageLabels, m_leftTrans, m_centerTrans, m_rightTrans, m_skipObject, onClickNext,
        onClickSkip);

void IntroUI::HandleStart() {
  TQUser::Instance().Scene = Scene::Intro;
  LangPack::LoadLocalTable(LangPack::kTableName);
  AnalyticsManager::LogEvent("intro_start");
  AnalyticsManager::Instance().SetIfValid(AnalyticsDateType::One, "intro_start");
  if (PrefsManager::IsOnMusic()) SoundManager::instance().PlayBgm(SoundManager::bgmSoundName::intro);

  for (std::size_t page = 0; page < m_layers.size(); ++page) {
    m_layers[page]->Finished.Connect(*this, [this, page] { OnPageMoved(page); });
  }
  for (std::size_t page = 0; page < m_pageLabels.size(); ++page) {
    m_pageLabels[page]->SetText(LangPack::Format("IntroPageCount", Amount(page + 1), Amount(m_pageLabels.size())));
  }
}

void IntroUI::onClickNext() {
  PlayEffect("wheel_out");
  // A tap during a slide has made its sound by now, but turns no page.
  if (!std::exchange(validTouch, false)) return;
  if (++m_index == m_layers.size()) return complete();

  Slide(m_index - 1, *m_centerTrans, *m_leftTrans);
  Slide(m_index, *m_rightTrans, *m_centerTrans);
  m_skipObject->SetActive(m_index < m_layers.size() - 1);
}

void IntroUI::Slide(std::size_t page, SceneObject& from, SceneObject& to) {
  TweenTransform& move = *m_layers[page];
  move.from = from;
  move.to = to;
  move.SetActive(true);
  move.Restart();
}

void IntroUI::OnPageMoved(std::size_t page) {
  // Both tweens of a turn report here. The incoming page equals m_index and stays; the outgoing
  // one is hidden and lets the next tap in.
  if (page == m_index) return;
  m_layers[page]->SetActive(false);
  validTouch = true;
  for (const PageSound& sound : kPageSounds) {
    if (sound.page == m_index) PlayEffect(sound.name);
  }
}

void IntroUI::onClickSkip() {
  complete();
}

void IntroUI::complete() {
  // Skipping stores the key as well, so SplashUI goes straight to the title next time.
  Preferences::Instance().SetInt(Config::SAVE_INTRO_COMPLETE_KEY, 1);
  Stage::Instance().LoadScene("Title");
  AnalyticsManager::LogEvent("intro_end");
}

}  // namespace torqlet
