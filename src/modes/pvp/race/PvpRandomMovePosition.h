#pragma once

#include "framework/KWBehaviour.h"

namespace torqlet {

/// Drifts from one random point of a box to the next, at two of its parent's units a second.
class PvpRandomMovePosition : public KWBehaviour {
  TQ_COMPONENT(PvpRandomMovePosition, KWBehaviour);

 public:
  Vec2 MinPosition{0, 0}, MaxPosition{0, 0};

 protected:
  void HandleStart() override { PickTarget(); }
  void Step(float seconds) override;

 private:
  void PickTarget();

  Vec2 m_targetPosition{0, 0};
};

}  // namespace torqlet
