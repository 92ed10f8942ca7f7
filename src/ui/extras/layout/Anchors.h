#pragma once

#include "engine/core/Enum.h"
#include "framework/KWBehaviour.h"

namespace torqlet {

class Camera;
class Widget;

/// Pins its object to the left edge, the middle or the right edge of the screen when it starts.
class znHorizontalAnchor : public KWBehaviour {
  TQ_COMPONENT(znHorizontalAnchor, KWBehaviour);

 public:
  TQ_NESTED_ENUM(Side, Left, Center, Right);

  Side side = Side::Left;

  void Set();

 protected:
  void HandleStart() override { Set(); }
};

/// Puts its object half a screen above its parent, on it, or half a screen below when it starts.
class znVerticalAnchor : public KWBehaviour {
  TQ_COMPONENT(znVerticalAnchor, KWBehaviour);

 public:
  TQ_NESTED_ENUM(Side, Top, Center, Bottom);

  Side side = Side::Top;

  void Set();

 protected:
  void HandleStart() override { Set(); }
};

/// Puts its object half a widget's height above its parent, shortly after it starts, when that widget has been filled.
class HalfPositionY : public KWBehaviour {
  TQ_COMPONENT(HalfPositionY, KWBehaviour);

 public:
  void Set();

 protected:
  void HandleStart() override;

 private:
  Ref<Widget> m_container;
};

/// Puts its object on a corner, a side or the centre of the world's unit square when it starts, provided it has a
/// camera.
class CameraAnchor : public KWBehaviour {
  TQ_COMPONENT(CameraAnchor, KWBehaviour);

 public:
  TQ_NESTED_ENUM(Side, BottomLeft, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom, Center);

  Side side = Side::Center;

 protected:
  void HandleStart() override;

 private:
  Ref<Camera> m_camera;
};

}  // namespace torqlet
