#pragma once

#include "engine/scene/Component.h"

namespace torqlet {

class Skeleton;
class Trigger;

/// The size of a model on the screen, in world units, and a trigger circle a little smaller than it. The circle is the
/// first trigger below the object, which gets one if it has none.
class SkeletonRenderSize : public Component {
  TQ_COMPONENT(SkeletonRenderSize, Component);

 public:
  Vec2 modelScale{0, 0};
  /// From the object to the model's centre.
  Vec2 modelOffset{0, 0};

  float modelHalfSize() const { return modelScale.x / 2; }
  float centerXPos() const { return Object().WorldPosition().x + modelOffset.x; }
  float leftXPos() const { return centerXPos() - modelHalfSize(); }
  float rightXPos() const { return centerXPos() + modelHalfSize(); }

  /// Measures the present pose. Only the first time does the circle follow.
  void SetInfo(const Skeleton& model);
  /// Takes the width and the offset from a circle instead.
  void SetInfo(const Trigger& collider);
  /// Scales the measures and the circle, and mirrors them when `isFlip` has changed.
  void SetScale(float scale, bool isFlip);

 private:
  void FitCircle();

  Ref<Trigger> m_collider;
  bool m_isFlip = false;
};

}  // namespace torqlet
