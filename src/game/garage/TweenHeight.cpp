/*
 * Moves the widget's height evenly between two values: from 100 to 300, a t of 0.25 gives 150. The
 * optional top edge gets the same number as its y.
 */
#include "game/garage/TweenHeight.h"

#include "engine/scene/Bind.h"
#include "engine/scene/Widget.h"

namespace torqlet {

TQ_DESCRIBE(TweenHeight, type) {
  type.AttachmentTag("tween-height");
  type.Add<&TweenHeight::from>("from");
  type.Add<&TweenHeight::to>("to");
  type.Add<&TweenHeight::topEdge>("topEdge");
}

void TweenHeight::Apply(float t) {
  const float height = from + (to - from) * t;
  if (Widget* widget = Get<Widget>()) widget->SetSize({widget->Size().x, height});
  if (topEdge) topEdge->position.y = height;
}

}  // namespace torqlet
