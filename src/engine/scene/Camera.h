#pragma once

#include "engine/scene/Component.h"

namespace torqlet {

/// Converts between world units and screen pixels, counted from the bottom left corner, for an orthographic view
/// centred on its object. At the origin and with the default size that view is the one the game is drawn in.
class Camera : public Component {
  TQ_COMPONENT(Camera, Component);

 public:
  /// Half the height of the view, in world units.
  float orthographicSize = kScreenSize.y / 2 / kPixelsPerUnit;

  float Aspect() const { return kScreenSize.x / kScreenSize.y; }
  Vec2 WorldToScreen(Vec2 units) const;
  Vec2 ScreenToWorld(Vec2 pixels) const;

 private:
  float PixelsPerUnit() const { return kScreenSize.y / 2 / orthographicSize; }
};

}  // namespace torqlet
