#pragma once

#include "engine/scene/Component.h"

namespace torqlet {

/// Passes the presses and drags on its object to another, as the messages "OnPress" and "OnDrag".
class znUIDrag : public Component {
  TQ_COMPONENT(znUIDrag, Component);

 public:
  Ref<SceneObject> target;

 protected:
  void HandlePress(bool pressed) override;
  bool HandleDragStart(Vec2 /*moved*/) override { return static_cast<bool>(target); }
  void HandleDrag(Vec2 delta) override;
};

}  // namespace torqlet
