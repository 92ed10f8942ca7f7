/*
 * Finds what a tap would reach by walking the draw list from front to back and keeping each area
 * whose visible centre lies under none nearer, and sends taps through the driver.
 */
#include "tools/endure/Touchables.h"

#include <algorithm>

#include "engine/input/TouchArea.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Stage.h"

namespace torqlet {

std::vector<Touchable> Touchables() {
  const DrawList list(Stage::Instance().Root(), DrawList::Purpose::Touch);
  std::vector<Touchable> found;
  std::vector<Rect> inFront;
  for (auto item = list.Items().rbegin(); item != list.Items().rend(); ++item) {
    const auto* area = item->object->Get<TouchArea>();
    if (!area || !area->IsRunning()) continue;
    Rect shown = item->toScreen.Bounds(area->LocalRect()).Intersection(Rect::Around({0, 0}, kScreenSize));
    if (item->clip) shown = shown.Intersection(*item->clip);
    if (shown.IsEmpty()) continue;
    const Vec2 point = shown.Centre();
    if (std::ranges::none_of(inFront, [point](const Rect& cover) { return cover.Contains(point); })) {
      found.push_back({item->object, point});
    }
    // Covered areas are added too, as they still cover what lies behind. One covered at its centre
    // is left out though its edges may show.
    inFront.push_back(shown);
  }
  return found;
}

void TapAt(Driver& driver, Vec2 point, double holdSeconds) {
  driver.Send({InputEvent::Kind::PointerDown, point});
  driver.Wait(holdSeconds);
  driver.Send({InputEvent::Kind::PointerUp, point});
}

}  // namespace torqlet
