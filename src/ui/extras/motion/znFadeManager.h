#pragma once

#include <utility>

#include "engine/scene/Component.h"

namespace torqlet {

class Texture;

/// Fades a cover in or out, and then calls back. A new fade replaces one under way; without a cover nothing happens at
/// all.
class znFadeManager : public Component {
  TQ_COMPONENT(znFadeManager, Component);

 public:
  void FadeIn(Action callback = {}) { Begin(false, std::move(callback)); }
  /// Hides the object at the end.
  void FadeOut(Action callback = {}) { Begin(true, std::move(callback)); }

 private:
  void Begin(bool isFadeOut, Action callback);
  Routine Fade(bool isFadeOut);

  Ref<Texture> m_texture;
  float time = 1.2f;
  Action m_callback;
};

}  // namespace torqlet
