/*
 * Maps 0..1 onto a line centred on 0: with scrollLength 200, 0 gives 100 and 1 gives -100.
 */
#include "ui/extras/lists/ListScrollBar.h"

#include "engine/scene/Bind.h"

namespace torqlet {

TQ_BIND(ListScrollBar, scrollDir, scrollLength);

void ListScrollBar::SetValue(float v) {
  const float along = scrollLength * 0.5f * (1 - 2 * v);
  Object().position = scrollDir == ScrollDir::Horizontal ? Vec2{along, 0} : Vec2{0, along};
}

}  // namespace torqlet
