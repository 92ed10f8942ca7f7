/*
 * Keeps the state and shows one of two sprites to match.
 */
#include "ui/widgets/buttons/ToggleSwitch.h"

#include "engine/scene/Bind.h"
#include "engine/widgets/Sprite.h"

namespace torqlet {

TQ_BIND(ToggleSwitch, m_onSprite, m_offSprite, isOn, onClickCallback, onClick);

void ToggleSwitch::setStatus(bool on) {
  isOn = on;
  if (m_onSprite) m_onSprite->SetActive(on);
  if (m_offSprite) m_offSprite->SetActive(!on);
}

void ToggleSwitch::onClick() {
  isOn = !isOn;
  // isOn has flipped already, so an owner that refuses must set it back.
  onClickCallback.Emit(isOn);
}

}  // namespace torqlet
