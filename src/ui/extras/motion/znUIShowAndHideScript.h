#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace torqlet {

class TweenAlpha;
class znTweenPosition;

/// Fades a notice in while it rises into place, and out while it rises further.
class znUIShowAndHideScript : public Component {
  TQ_COMPONENT(znUIShowAndHideScript, Component);

 public:
  void Show();
  /// The object stays active.
  void Hide();
  /// For a tween to call when it has finished: hides the notice a second later.
  void FinishedCallback();

 private:
  void Rise(Vec2 from, Vec2 to);

  std::vector<Ref<TweenAlpha>> m_tweenAlphas;
  Ref<znTweenPosition> m_tweenPosition;
  bool m_isShown = false;
};

}  // namespace torqlet
