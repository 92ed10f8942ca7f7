#pragma once

#include "engine/tweens/Tween.h"

namespace torqlet {

/// Moves the fill amount of its object's sprite. `<tween-fill from="1" to="0"/>`
class TweenFill : public Tween {
  TQ_COMPONENT(TweenFill, Tween);

 public:
  float from = 1, to = 1;

 protected:
  void Apply(float t) override;
};

}  // namespace torqlet
