#pragma once

#include "engine/tweens/Tween.h"

namespace torqlet {

/// Changes the height of its object's widget, which stands on its bottom edge.
class TweenHeight : public Tween {
  TQ_COMPONENT(TweenHeight, Tween);

 public:
  float from = 0, to = 0;
  /// Optional: a child that rides on the top edge.
  Ref<SceneObject> topEdge;

 protected:
  void Apply(float t) override;
};

}  // namespace torqlet
