#pragma once

#include "engine/scene/Component.h"

namespace torqlet {

class Tween;

/// The first scene: fades the makers' logo in and out, wakes the analytics, and goes on to the intro, or to the title
/// once the intro has been seen.
class SplashUI : public Component {
  TQ_COMPONENT(SplashUI, Component);

 protected:
  void HandleStart() override;

 private:
  void PlayLogoAnimation();
  static void GoToLobby();

  Ref<Tween> m_logo1;
  Ref<SceneObject> m_makerLogo;
  bool m_fadingOut = false;
};

}  // namespace torqlet
