/*
 * Opens the book on its first tab, sets the two reward dots once, and shows the one page whose
 * position matches the chosen tab.
 */
#include "screens/collection/CarGuidePopup.h"

#include "engine/scene/Bind.h"
#include "player/progress/RecordManager.h"
#include "screens/collection/CarGuideLayer.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/buttons/znToggleButtonsB.h"

namespace torqlet {

TQ_BIND(CarGuidePopup, m_menu, m_layers, BasicBadgeObject, RareBadgeObject);

void CarGuidePopup::SetPopupInfo(const PopupInfo& info) {
  // Chosen before the handler is connected, so this first selection does not run ShowPage or its
  // click sound.
  m_menu->SetSelectIndex(0);
  m_menu->OnChange.Connect(*this, [this](int index) { ShowPage(index); });
  PlayEffect("title_upgrade");
  BasicBadgeObject->SetActive(RecordManager::Instance().ValidRewardCollectCar(GarageType::Normal));
  RareBadgeObject->SetActive(RecordManager::Instance().ValidRewardCollectCar(GarageType::Rare));
  Base::SetPopupInfo(info);
}

void CarGuidePopup::ShowPage(int index) {
  PlayClick();
  for (int i = 0; const auto& page : m_layers) page->SetVisible(i++ == index);
}

}  // namespace torqlet
