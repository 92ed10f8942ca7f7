/*
 * Flattens a tree of scene objects into items that carry screen transform, clip, alpha and layer,
 * then draws or checks the widgets on them. The constructor walks the tree once and sorts by
 * layer; Draw and Check follow that order. Items point to their objects, which must outlive the
 * list.
 */
#include "engine/scene/DrawList.h"

#include <algorithm>

#include "engine/draw/Canvas.h"
#include "engine/scene/Widget.h"

namespace torqlet {
namespace {

template <class Visit>
void ForEachWidget(const SceneObject& object, Visit visit) {
  static const ComponentType& widgetType = Widget::StaticType();
  for (const auto& component : object.Components()) {
    if (component->IsRunning() && component->Class().Is(widgetType)) visit(static_cast<Widget&>(*component));
  }
}

}  // namespace

DrawList::DrawList(SceneObject& root, Purpose purpose) : m_purpose(purpose) {
  Add(root, {});
  // Stable, so that objects of equal layer stay in tree order, parents before their children.
  if (!std::ranges::is_sorted(m_items, {}, &Item::layer)) std::ranges::stable_sort(m_items, {}, &Item::layer);
}

void DrawList::Add(SceneObject& object, const Item& parent) {
  if (!object.IsActiveInTree() || object.alpha <= 0) return;
  // Squeeze affects only what is drawn; lists for another purpose keep the plain scale.
  const Vec2 scale = m_purpose == Purpose::Drawing ? object.scale * object.squeeze : object.scale;
  Item item{&object, parent.toScreen * Affine::From(object.position, object.rotation, scale), parent.clip,
            parent.alpha * object.alpha, parent.layer};
  // A sorting order resets the depth, and a depth alone keeps the order. Under a parent at {2, 5},
  // order 3 gives {3, 0}, depth 7 gives {2, 7}, and both give {3, 7}.
  if (object.sortingOrder) item.layer = {*object.sortingOrder, 0};
  if (object.depth) item.layer.second = *object.depth;
  // Stored before the clip and the child offset are applied, so those affect the children and not
  // the object itself.
  if (!object.Components().empty()) m_items.push_back(item);
  if (object.m_children.empty()) return;

  ForEachWidget(object, [&item](const Widget& widget) {
    if (const auto local = widget.ClipRect()) {
      const Rect clip = item.toScreen.Bounds(*local);
      item.clip = item.clip ? item.clip->Intersection(clip) : clip;
    }
  });
  item.toScreen.origin = item.toScreen * object.childOffset;
  for (const auto& child : object.m_children) Add(*child, item);
}

void DrawList::Draw(Canvas& canvas) const {
  for (const Item& item : m_items) {
    // A zero determinant means that the item is flattened to a line or a point and covers no area.
    if (item.toScreen.Determinant() == 0 || (item.clip && item.clip->IsEmpty())) continue;
    ForEachWidget(*item.object, [&](Widget& widget) {
      const Color tint = widget.color.WithAlpha(widget.color.a * item.alpha);
      if (tint.a <= 0) return;
      canvas.SetClip(item.clip);
      widget.Draw(canvas, item.toScreen, tint);
    });
  }
  canvas.SetClip(std::nullopt);
}

void DrawList::Check() const {
  for (const Item& item : m_items) ForEachWidget(*item.object, [](Widget& widget) { widget.Check(); });
}

}  // namespace torqlet
