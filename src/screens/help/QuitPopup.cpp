#include "screens/help/QuitPopup.h"

#include "engine/core/Preferences.h"
#include "engine/platform/Device.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "framework/Config.h"
#include "framework/lang/LangPack.h"
#include "player/user/TQUser.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {

TQ_BIND(QuitPopup, m_descLabel, m_linkButton, onClickInstall);

void QuitPopup::HandleCreated() {
  // A player who has never been in the garage has no saved game and no crew to earn while away.
  const bool hasGarage = TQUser::Instance().isEnterGame || Preferences::Instance().HasKey(Config::SAVE_QUIT_TIME_KEY);
  m_descLabel->SetText(LangPack::Get(hasGarage ? "QuitDesc" : "QuitDescNewPlayer"));
  m_linkButton->SetActive(!Config::CROSS_URL().empty());
}

void QuitPopup::onClickInstall() {
  PlayClick();
  Device::Instance().OpenURL(Config::CROSS_URL());
  HideUI();
}

}  // namespace torqlet
