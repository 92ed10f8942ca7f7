#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace torqlet {

/// A marker that its owner moves along a line to show how far a list has scrolled.
class ListScrollBar : public Component {
  TQ_COMPONENT(ListScrollBar, Component);

 public:
  TQ_NESTED_ENUM(ScrollDir, Horizontal, Vertical);

  /// 0 is the top or right end and 1 the other.
  void SetValue(float v);

 private:
  ScrollDir scrollDir = ScrollDir::Horizontal;
  float scrollLength = 0;
};

}  // namespace torqlet
