#pragma once

#include "engine/scene/Widget.h"

namespace torqlet {

/// Clips everything below it to its size, for drawing and for touch. Without a size it only groups.
class Panel : public Widget {
  TQ_COMPONENT(Panel, Widget);

 public:
  std::optional<Rect> ClipRect() const override;
};

}  // namespace torqlet
