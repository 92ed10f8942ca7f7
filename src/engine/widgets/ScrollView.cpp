/*
 * A drag moves the content at once and collects the distance, from which Animate works out a
 * speed. Let go, the content glides on at that speed, and once it rests beyond an end, a spring
 * fetches it back. A drag takes precedence over a spring, and a spring over a glide. Measure sets
 * the limits that dragging, the wheel and the bar rely on, and the offset changes through MoveTo,
 * which emits Moved.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/draw/Canvas.h"
#include "engine/input/TouchArea.h"
#include "engine/scene/Bind.h"

namespace torqlet {
namespace {

constexpr float kPixelsPerNotch = 90;
constexpr float kReturnStrength = 13;
/// The share of the pointer's movement that the content follows beyond its ends.
constexpr float kOverdragShare = 0.4f;
/// How much each step of a drag counts towards the speed it is let go with.
constexpr float kVelocitySmoothing = 0.35f;
// The speed falls by a factor of e this many times a second.
constexpr float kFriction = 3.5f, kFrictionBeyondEnds = 35;
constexpr float kRestSpeed = 20, kRestDistance = 0.25f;
/// A view at rest looks this often for content that has grown or shrunk.
constexpr float kMeasureInterval = 0.2f;

constexpr float kBarThickness = 4, kBarGap = 3, kBarLeastLength = 24;
constexpr float kBarAlpha = 0.5f, kBarTrackAlpha = 0.1f;

// Gathers bounds in the view's unscrolled plane, since childOffset isn't applied. The contents of
// a clipping widget don't show outside it, so its own extent stands for them.
void AddContent(const SceneObject& parent, const Affine& toView, std::optional<Rect>& bounds) {
  for (const SceneObject* child : parent.Children()) {
    if (!child->IsActive()) continue;
    const Affine childToView = toView * Affine::From(child->position, child->rotation, child->scale);
    const Widget* widget = child->Get<Widget>();
    if (const Rect rect = widget ? childToView.Bounds(widget->Extent()) : Rect{}; !rect.IsEmpty()) {
      bounds = bounds ? bounds->Union(rect) : rect;
    }
    if (!widget || !widget->ClipRect()) AddContent(*child, childToView, bounds);
  }
}

}  // namespace

TQ_DESCRIBE(ScrollView, type) {
  type.Tag("scroll-view");
  type.Add<&ScrollView::movement>("movement");
  type.Add<&ScrollView::indicator>("indicator");
  type.Add<&ScrollView::padding>("padding");
  type.Add<&ScrollView::Moved>("moved");
}

void ScrollView::HandleCreated() {
  if (!Get<TouchArea>()) Object().Add<TouchArea>();
}

void ScrollView::HandleDisabled() {
  m_dragged.reset();
  m_velocity = 0;
  // Makes the first step after the view is shown again measure.
  m_untilMeasured = 0;
}

Rect ScrollView::ViewRect() const {
  return Rect::Around(LocalRect().Centre() - Offset(), Size());
}

void ScrollView::SetOffset(Vec2 offset) {
  StopMoving();
  MoveTo(offset[Axis()]);
}

void ScrollView::SpringTo(Vec2 offset, float strength) {
  m_velocity = 0;
  m_spring = {offset[Axis()], strength};
}

void ScrollView::StopMoving() {
  m_velocity = 0;
  m_spring.reset();
}

void ScrollView::RestrictWithinBounds() {
  Measure();
  if (Clamped(Along()) != Along()) SetOffset(Vec2{Clamped(Along())});
}

void ScrollView::MoveTo(float along) {
  if (std::exchange(Object().childOffset[Axis()], along) != along) Moved.Emit();
}

void ScrollView::Measure() {
  m_untilMeasured = kMeasureInterval;
  std::optional<Rect> content = contentBounds;
  if (!content) AddContent(Object(), {}, content);

  // Content that fits stays where its template put it.
  const Rect view = LocalRect();
  // The union keeps 0 between the two limits. A view from -100 to 100 with content from -200 to
  // 100 gives offsets from 0 to 100.
  const Rect all = content.value_or(view).Union(view);
  m_least = (view.max - all.max)[Axis()];
  m_most = (view.min - all.min)[Axis()];
  if (movement == Movement::Vertical && m_most > 0) m_most += padding;
  if (movement == Movement::Horizontal && m_least < 0) m_least -= padding;
}

void ScrollView::Animate(float seconds) {
  m_untilMeasured -= seconds;
  if (m_untilMeasured <= 0 || m_dragged || m_spring || m_velocity != 0) Measure();

  if (m_dragged) {
    // Taking the distance out lets the speed die down while the pointer is held still, so letting
    // go after a pause doesn't fling the content. 10 px in a sixtieth of a second are 600 px/s,
    // which raise a speed of 0 to 210.
    m_velocity = std::lerp(m_velocity, std::exchange(*m_dragged, 0) / seconds, kVelocitySmoothing);
  } else if (m_spring) {
    const auto [target, strength] = *m_spring;
    // The distance left shrinks at the same rate however long the steps are: at strength 13, 0.1 s
    // leaves about 27 % of it.
    const float next = std::lerp(target, Along(), std::exp(-strength * seconds));
    if (std::abs(next - target) < kRestDistance) m_spring.reset();
    MoveTo(m_spring ? next : target);
  } else if (m_velocity != 0) {
    Glide(seconds);
  } else if (scrollEnabled && Clamped(Along()) != Along()) {
    // At rest the limits can be as old as kMeasureInterval.
    Measure();
    m_spring = {Clamped(Along()), kReturnStrength};
  }
}

void ScrollView::Glide(float seconds) {
  m_velocity *= std::exp(-(Clamped(Along()) == Along() ? kFriction : kFrictionBeyondEnds) * seconds);
  if (std::abs(m_velocity) < kRestSpeed) m_velocity = 0;
  MoveTo(Along() + m_velocity * seconds);
}

void ScrollView::HandlePress(bool pressed) {
  if (pressed) m_velocity = 0;
}

bool ScrollView::HandleDragStart(Vec2 moved) {
  if (!scrollEnabled) return false;
  Measure();
  // A drag across the axis belongs to a view around this one that scrolls that way.
  const ScrollView* outer = Object().Parent()->GetInParents<ScrollView>();
  const bool across = std::abs(moved[Axis()]) < std::abs(moved[1 - Axis()]);
  if (m_least == m_most || (across && outer && outer->movement != movement)) return false;
  StopMoving();
  m_dragged = 0;
  return true;
}

void ScrollView::HandleDrag(Vec2 delta) {
  if (!m_dragged || !scrollEnabled) return;
  float step = Object().ToScreen().Inverse().Direction(delta)[Axis()];
  const float beyond = Along() + step - Clamped(Along() + step);
  // Slows just the part beyond an end, and just on the way out: at 95 with the end at 100, a step
  // of 10 becomes 5 + 5 * 0.4 = 7.
  if (beyond * step > 0) step -= std::copysign(std::min(std::abs(beyond), std::abs(step)), step) * (1 - kOverdragShare);
  *m_dragged += step;
  MoveTo(Along() + step);
}

void ScrollView::HandleDragEnd() {
  // The speed stays, and Animate glides on with it.
  m_dragged.reset();
}

bool ScrollView::HandleWheel(float notches) {
  if (!scrollEnabled || m_dragged) return false;
  Measure();
  if (m_least == m_most) return false;
  const float step = (movement == Movement::Vertical ? -notches : notches) * kPixelsPerNotch;
  // Starts from the target of a running spring, so that quick notches add up: two of 90 px from 0
  // aim at 180.
  SpringTo(Vec2{Clamped((m_spring ? m_spring->target : Along()) + step)}, kReturnStrength);
  return true;
}

void ScrollView::Draw(Canvas& canvas, const Affine& toScreen, Color tint) {
  const float range = m_most - m_least;
  if (!indicator || range < 1) return;

  const Rect view = LocalRect();
  Rect bar = view;
  if (movement == Movement::Vertical) {
    bar.min.x = view.max.x + kBarGap;
    bar.max.x = bar.min.x + kBarThickness;
  } else {
    bar.max.y = view.min.y - kBarGap;
    bar.min.y = bar.max.y - kBarThickness;
  }
  canvas.FillRect(toScreen, bar, tint.WithAlpha(tint.a * kBarTrackAlpha));

  const float whole = Size()[Axis()];
  const float length = std::max(kBarLeastLength, whole * whole / (whole + range));
  // Serves both axes, as y points up. At offset 0, a list that starts at the top has m_most equal
  // to the range, which puts the bar at the top; a row that starts at the left has m_most 0, which
  // puts it at the left.
  bar.min[Axis()] += (whole - length) * (m_most - Clamped(Along())) / range;
  bar.max[Axis()] = bar.min[Axis()] + length;
  canvas.FillRect(toScreen, bar, tint.WithAlpha(tint.a * kBarAlpha));
}

}  // namespace torqlet
