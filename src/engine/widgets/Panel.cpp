/*
 * Hands out its own rectangle for clipping, or nothing when its size isn't fixed.
 */
#include "engine/widgets/Panel.h"

#include "engine/scene/Bind.h"

namespace torqlet {

TQ_DESCRIBE(Panel, type) {
  type.Tag("panel");
}

std::optional<Rect> Panel::ClipRect() const {
  return HasFixedSize() ? std::optional(LocalRect()) : std::nullopt;
}

}  // namespace torqlet
