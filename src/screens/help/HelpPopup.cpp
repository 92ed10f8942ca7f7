/*
 * Shows one layer at a time while the slider moves through them. A first viewing, marked in the
 * popup data, holds back the close button until the last page.
 */
#include "screens/help/HelpPopup.h"

#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/lang/LangPack.h"
#include "game/HelpPopupData.h"
#include "player/user/TQUser.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/lists/SliderScrollView.h"

namespace torqlet {

TQ_BIND(HelpPopup, m_layers, m_sliderScrollView, m_closeButtonObject, OpenCasterLabel);

void HelpPopup::SetPopupInfo(const PopupInfo& info) {
  const auto data = info.Data<HelpPopupData>();
  m_first = data && data->first;
  // The back button would get round the hidden close button, so a first viewing turns it off as
  // well.
  isAndroidBackButtonClose = !m_first;
  m_sliderScrollView->MAX = static_cast<int>(m_layers.size());
  m_sliderScrollView->SetActive(true);
  SetIndex(0);
  if (m_first) AnalyticsManager::LogEvent("guide_start");
  OpenCasterLabel->SetText(LangPack::Format("TutorialOpenDesc", TQUser::Instance().Nickname()));
  PlayEffect("caster_happy");
  Base::SetPopupInfo(info);
}

void HelpPopup::HandleStart() {
  m_sliderScrollView->OnChange.Connect(*this, [this](int page, SceneObject& panel) {
    PlayClick();
    // The layer moves into the panel that the slider hands over; at() throws for a page without a
    // layer.
    m_layers.at(page)->SetParent(panel);
    SetIndex(page);
  });
}

void HelpPopup::SetIndex(int page) {
  for (int i = 0; i < std::ssize(m_layers); ++i) m_layers[i]->SetActive(i == page);
  // With four layers, a first viewing gets the button only on page 3.
  m_closeButtonObject->SetActive(!m_first || page == std::ssize(m_layers) - 1);
}

void HelpPopup::HandleDestroyed() {
  Base::HandleDestroyed();
  if (m_first) AnalyticsManager::LogEvent("guide_end");
  AnalyticsManager::Instance().SetIfValid(AnalyticsDateType::One, "guide_end");
}

}  // namespace torqlet
