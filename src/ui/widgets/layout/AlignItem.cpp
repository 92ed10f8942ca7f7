/*
 * Measures the room an object takes in a group. A raw rectangle, chosen by the item's type or
 * taken from the widget when there is no item, is grown to FixedSize about its centre and then
 * scaled.
 */
#include "ui/widgets/layout/AlignItem.h"

#include <algorithm>

#include "engine/draw/SpriteInfo.h"
#include "engine/input/TouchArea.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace torqlet {
namespace {

constexpr float kRendererPixelsPerUnit = 100;

Rect WidgetRect(const SceneObject& object) {
  // The label is tried first, so that its printed text counts and not the widget's rectangle.
  if (const auto* label = object.Get<Label>()) return label->PrintedRect();
  const auto* widget = object.Get<Widget>();
  return widget ? widget->LocalRect() : Rect{};
}

}  // namespace

TQ_BIND(AlignItem, Type, FixedSize);

Rect AlignItem::Measure(const SceneObject& object) {
  const auto* item = object.Get<AlignItem>();
  const Rect raw = item ? item->RawRect() : WidgetRect(object);
  const Vec2 least = item ? item->FixedSize : Vec2{0, 0};
  // A raw width of 40 with a FixedSize.x of 60 gives 60, 10 more on each side; a scale of 0.5 then
  // makes it 30.
  const Vec2 size{std::max(raw.Size().x, least.x), std::max(raw.Size().y, least.y)};
  return Affine::From({0, 0}, 0, object.scale).Bounds(Rect::Around(raw.Centre(), size));
}

Rect AlignItem::RawRect() const {
  switch (Type) {
    case ItemType::Collider: {
      const auto* area = Get<TouchArea>();
      return area ? area->LocalRect() : Rect{};
    }
    case ItemType::SpriteRenderer: {
      const auto* sprite = Get<Sprite>();
      // A picture of 250 by 100 pixels counts as 2.5 by 1, centred on the origin.
      return sprite && sprite->Info() ? Rect::Around({0, 0}, sprite->Info()->size / kRendererPixelsPerUnit) : Rect{};
    }
    case ItemType::Fixed:
    case ItemType::totalCheckType:
      return {};
    default:
      return WidgetRect(Object());
  }
}

}  // namespace torqlet
