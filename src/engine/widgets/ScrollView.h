#pragma once

#include <optional>

#include "engine/core/Enum.h"
#include "engine/widgets/Panel.h"

namespace torqlet {

/// A panel whose children the player moves along one axis, by dragging or with the wheel. They glide on when let go,
/// and spring back from beyond their ends. The object itself stays where it is, and the children's positions never
/// change: only the offset they are shown with. A slim bar just outside the panel shows the position.
class ScrollView : public Panel {
  TQ_COMPONENT(ScrollView, Panel);

 public:
  TQ_NESTED_ENUM(Movement, Vertical, Horizontal);

  /// The offset has changed.
  Signal<> Moved;

  Movement movement = Movement::Vertical;
  /// While off, the view neither follows the player nor returns within its bounds by itself.
  bool scrollEnabled = true;
  bool indicator = true;
  /// Room after the last of the content.
  float padding = 0;
  /// Where the content lies among the children, for a list that keeps only a few cells. Unset, the active widgets below
  /// the view are measured.
  std::optional<Rect> contentBounds;

  /// How far the content has moved: y grows on the way down a list, x falls on the way along a row.
  Vec2 Offset() const { return Object().childOffset; }
  /// Jumps there and stops.
  void SetOffset(Vec2 offset);
  /// The part of the children's plane that shows.
  Rect ViewRect() const;

  /// Glides there; the greater the strength, the faster.
  void SpringTo(Vec2 offset, float strength);
  void StopMoving();
  /// Brings the content back within its ends at once.
  void RestrictWithinBounds();

  void Draw(Canvas& canvas, const Affine& toScreen, Color tint) override;

 protected:
  void HandleCreated() override;
  void HandleDisabled() override;
  void Animate(float seconds) override;
  bool HandleDragStart(Vec2 moved) override;
  void HandleDrag(Vec2 delta) override;
  void HandleDragEnd() override;
  bool HandleWheel(float notches) override;
  void HandlePress(bool pressed) override;

 private:
  struct Spring {
    float target, strength;
  };

  int Axis() const { return movement == Movement::Horizontal ? 0 : 1; }
  float Along() const { return Offset()[Axis()]; }
  float Clamped(float along) const { return std::clamp(along, m_least, m_most); }
  void MoveTo(float along);
  void Measure();
  void Glide(float seconds);

  /// The offsets between which the content fills the view.
  float m_least = 0, m_most = 0;
  float m_untilMeasured = 0;
  float m_velocity = 0;
  /// How far the pointer has dragged since the last step, while it drags.
  std::optional<float> m_dragged;
  std::optional<Spring> m_spring;
};

}  // namespace torqlet
