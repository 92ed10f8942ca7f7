#pragma once

#include "framework/KWBehaviour.h"

namespace torqlet {

/// The base of a cell that knows its height, for a list whose cells differ in it.
class znVerticalAlignItem : public KWBehaviour {
  TQ_COMPONENT(znVerticalAlignItem, KWBehaviour);

 public:
  float Height = 0;
};

namespace znVerticalAlignTools {

/// Stacks the items downward, `interval` apart, with the centre of the first at 0.
template <class Items>
void Set(const Items& items, float interval) {
  if (items.empty()) return;
  float top = items.front()->Height / 2;
  for (const auto& item : items) {
    item->Object().position.y = top - item->Height / 2;
    top -= item->Height + interval;
  }
}

}  // namespace znVerticalAlignTools

}  // namespace torqlet
