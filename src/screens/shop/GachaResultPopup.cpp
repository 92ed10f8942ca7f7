/*
 * Shows the drawn car with sparks in its colour; FinishedTween then leaves it on screen for a
 * second before the popup hides itself.
 */
#include "screens/shop/GachaResultPopup.h"

#include "data/records/Car.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Sprite.h"
#include "game/widgets/CarPictures.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {
namespace {

constexpr float kShownSeconds = 1;

}  // namespace

TQ_BIND(GachaResultPopup, m_particleObject, m_particleObjectGreen, m_carSprite, FinishedTween);

void GachaResultPopup::SetPopupInfo(const PopupInfo& info) {
  // Without a car the template's objects stay as they are, but the base still gets the info.
  if (const auto data = info.Data<GachaResultPopupData>(); data && data->car) {
    m_particleObject->SetActive(data->isBlue);
    m_particleObjectGreen->SetActive(!data->isBlue);
    m_carSprite->SetActive(true);
    DrawCarIcon(m_carSprite, *data->car->Data);
    PlayEffect("gacha_ready");
  }
  Base::SetPopupInfo(info);
}

void GachaResultPopup::FinishedTween() {
  Invoke("HideUI", kShownSeconds, [this] { HideUI(); });
  PlayEffect("gacha_result");
}

}  // namespace torqlet
