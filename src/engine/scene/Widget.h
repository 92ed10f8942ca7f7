#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace torqlet {

class Canvas;

/// A point of a rectangle, from (0, 0) at the bottom left to (1, 1) at the top right.
struct Pivot {
  Vec2 fraction{0.5f, 0.5f};
};

/// Reads "center", "left", "top-right" and the like.
void ReadValue(std::string_view text, Pivot& value);

/// A component that takes up a rectangle around its object and may draw. On its own it is an invisible frame.
class Widget : public Component {
  TQ_COMPONENT(Widget, Component);

 public:
  /// Tints what the widget draws, and not its children.
  Color color;
  /// The point of the rectangle that lies at the object's position.
  Pivot pivot;

  /// The size that was set, or else the natural one.
  Vec2 Size() const { return m_size ? *m_size : NaturalSize(); }
  void SetSize(Vec2 size) { m_size = size; }
  bool HasFixedSize() const { return m_size.has_value(); }
  /// Goes back to following the natural size.
  void ResetSize() { m_size.reset(); }
  void SetAlpha(float alpha) { color.a = alpha; }

  Rect LocalRect() const;
  /// The room it really takes, which for a text that grows is more than LocalRect.
  virtual Rect Extent() const { return LocalRect(); }
  Rect ScreenRect() const { return Object().ToScreen().Bounds(LocalRect()); }

  /// `toScreen` leads from the object's coordinates to design pixels; `tint` is `color` faded by the objects' alpha.
  virtual void Draw(Canvas& /*canvas*/, const Affine& /*toScreen*/, Color /*tint*/) {}
  /// The rectangle, in the object's coordinates, outside which its descendants are neither drawn nor touched.
  virtual std::optional<Rect> ClipRect() const { return std::nullopt; }
  /// Reports to Problems what drawing would find wrong, without drawing.
  virtual void Check() {}

 protected:
  virtual Vec2 NaturalSize() const { return {0, 0}; }

 private:
  std::optional<Vec2> m_size;
};

}  // namespace torqlet
