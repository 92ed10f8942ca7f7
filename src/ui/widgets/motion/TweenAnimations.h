#pragma once

#include <vector>

#include "framework/KWBehaviour.h"

namespace torqlet {

class Tween;

/// Plays a set of tweens forward, and back again after a while. They are all the tweens on and below its object, unless
/// the template lists `m_tweener`.
class TweenAnimations : public KWBehaviour {
  TQ_COMPONENT(TweenAnimations, KWBehaviour);

 public:
  /// Shows the object. With no delay the tweens stay at their ends.
  void Play(float hideDelayTime = 0);
  /// Plays them back; the object stays active.
  void Hide();

 private:
  std::vector<Ref<Tween>> m_tweener;
};

}  // namespace torqlet
