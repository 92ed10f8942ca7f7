#pragma once

#include "engine/scene/Component.h"

namespace torqlet {

/// Lets the pointer slide its object sideways between two limits. Let go while moving, it glides on; a resting pointer
/// holds it still. A znUIDrag on another object can steer it too.
class znUIWidgetLimitPosition : public Component {
  TQ_COMPONENT(znUIWidgetLimitPosition, Component);

 public:
  float minX = -1280, maxX = 0;

  void OnPress(bool pressed);
  void OnDrag(Vec2 delta);

 protected:
  void HandlePress(bool pressed) override { OnPress(pressed); }
  bool HandleDragStart(Vec2 /*moved*/) override { return true; }
  void HandleDrag(Vec2 delta) override { OnDrag(delta); }
  void Step(float seconds) override;

 private:
  /// In pixels a step: how it moves now, and how it would go on if let go.
  float m_moveSpeed = 0, m_springSpeed = 0;
  bool m_isPressed = false;
};

}  // namespace torqlet
