/*
 * Turns a pivot's text into fractions, and a widget's size and pivot into the rectangle around its
 * object.
 */
#include "engine/scene/Widget.h"

#include "engine/scene/Bind.h"

namespace torqlet {

void ReadValue(std::string_view text, Pivot& value) {
  // Starts from the centre, so an axis that no side names stays at 0.5: "left" gives (0, 0.5).
  value = {};
  for (const auto side : Split(text, '-')) {
    if (side == "left" || side == "right") {
      value.fraction.x = side == "right";
    } else if (side == "bottom" || side == "top") {
      value.fraction.y = side == "top";
    } else if (side != "center") {
      detail::FailRead("center, a side such as left, or a corner such as top-right", text);
    }
  }
}

TQ_BIND(Widget, color, pivot);

Rect Widget::LocalRect() const {
  const Vec2 size = Size();
  return {-size * pivot.fraction, size * (1.f - pivot.fraction)};
}

}  // namespace torqlet
