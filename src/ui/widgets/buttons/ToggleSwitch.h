#pragma once

#include "engine/scene/Component.h"

namespace torqlet {

class Sprite;

/// An on/off switch whose owner has the last word: a tap only reports the new state, and the pictures change when the
/// owner answers with setStatus. `<toggle-switch field="m_music" onClickCallback="onToggleMusic"/>`
class ToggleSwitch : public Component {
  TQ_COMPONENT(ToggleSwitch, Component);

 public:
  bool isOn = false;
  Signal<bool> onClickCallback;

  void setStatus(bool on);
  void onClick();

 protected:
  void HandleCreated() override { setStatus(isOn); }

 private:
  Ref<Sprite> m_onSprite, m_offSprite;
};

}  // namespace torqlet
