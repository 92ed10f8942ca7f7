#pragma once

#include "engine/scene/Component.h"

namespace torqlet {

class znTweenPosition;

/// Slides a panel to the left or the right: out of the centre when it is to hide, and into it from the other side when
/// not.
class znMoveObject : public Component {
  TQ_COMPONENT(znMoveObject, Component);

 public:
  void Left(bool isHide);
  void Right(bool isHide);
  void setMoveFinishCallback(Action action);

 private:
  void Slide(Vec2 from, Vec2 to);

  Vec2 m_leftPosition{-547, 0}, m_centerPosition{0, 0}, m_rightPosition{547, 0};
  float m_duration = 0.25f;
  Ref<znTweenPosition> m_znTweenPosition;
};

}  // namespace torqlet
