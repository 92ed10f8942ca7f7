#pragma once

#include <string_view>

#include "engine/scene/Stage.h"
#include "engine/templates/Template.h"

namespace torqlet {

/// What an outside service lays over the whole game, busy indicator included. It is no popup: it belongs to no scene,
/// and it ends exactly once, so whoever waits for its answer always gets one. The back key dismisses it.
class ServiceOverlay : public Component {
  TQ_COMPONENT(ServiceOverlay, Component);

 public:
  template <class T>
  static T& Open(std::string_view path) {
    T& overlay = Template::Load(path).Instantiate<T>(Stage::Instance().Root());
    Stage::Instance().KeepAcrossScenes(overlay.Object());
    return overlay;
  }

  /// True when the player went through with it, false when it was dismissed.
  Signal<bool> Ended;

 protected:
  void End(bool completed);
  void Step(float seconds) override;
  void LateStep(float seconds) override;

 private:
  void onClickClose();
  void onClickConfirm();

  float m_age = 0;
};

}  // namespace torqlet
