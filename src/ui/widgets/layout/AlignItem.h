#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace torqlet {

class AlignTools;

/// Says how a member of an AlignTools group is measured, where its widget's own size will not do.
class AlignItem : public Component {
  TQ_COMPONENT(AlignItem, Component);

 public:
  /// Sprite, Label, SpriteTable and Texture all stand for the object's widget; Collider for its touch area;
  /// SpriteRenderer for its picture at 100 pixels a unit; the other two for nothing but FixedSize.
  TQ_NESTED_ENUM(ItemType, Sprite, Label, Collider, SpriteTable, Texture, Fixed, SpriteRenderer, totalCheckType);

  ItemType Type = ItemType::Sprite;
  /// The least that it counts for.
  Vec2 FixedSize{0, 0};
  /// The group that laid it out last.
  Ref<AlignTools> alignTools;

  /// The room that any object takes in a group, around its position and at its scale. Without an AlignItem that is its
  /// widget, and of a label what is printed.
  static Rect Measure(const SceneObject& object);

  float Width() const { return Measure(Object()).Size().x; }
  float Height() const { return Measure(Object()).Size().y; }

 private:
  Rect RawRect() const;
};

}  // namespace torqlet
