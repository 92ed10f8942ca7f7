/*
 * Turns queued input events into calls on the scene's components. Each Dispatch clears the flags,
 * then takes events up to and including the first press, release or Back, and leaves the rest for
 * the next call. Pointer events go to the object hit, drags and the wheel climb from it to its
 * parents until a component accepts, and typing goes to the focus.
 */
#include "engine/input/Input.h"

#include "engine/core/Runtime.h"
#include "engine/input/TouchArea.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Stage.h"

namespace torqlet {
namespace {

/// How far the pointer may wander, in design pixels, before a press becomes a drag.
constexpr float kDragThreshold = 8;

template <class Notice>
void Notify(const SceneObject& object, Notice notice) {
  // Walks a copy of the list, so that a handler may add or remove components; one that an earlier
  // handler has stopped is passed over.
  for (const auto& component : std::vector(object.Components())) {
    if (component->IsRunning()) notice(*component);
  }
}

/// The first running component, from `object` upward, that accepts the offer.
template <class Offer>
Component* Bubble(const SceneObject* object, Offer offer) {
  for (; object; object = object->Parent()) {
    for (const auto& component : std::vector(object->Components())) {
      if (component->IsRunning() && offer(*component)) return component.get();
    }
  }
  return nullptr;
}

}  // namespace

Input& Input::Instance() {
  return Runtime::Get<Input>();
}

SceneObject* Input::HitTest(Vec2 point) {
  const DrawList list(Stage::Instance().Root(), DrawList::Purpose::Touch);
  // Backwards, because what is drawn last lies on top. An object scaled to nothing has a
  // determinant of 0 and no inverse to bring the point into its own coordinates.
  for (auto item = list.Items().rbegin(); item != list.Items().rend(); ++item) {
    const TouchArea* area = item->object->Get<TouchArea>();
    if (!area || !area->IsRunning() || item->toScreen.Determinant() == 0) continue;
    if (item->clip && !item->clip->Contains(point)) continue;
    if (area->LocalRect().Contains(item->toScreen.Inverse() * point)) return item->object;
  }
  return nullptr;
}

void Input::SetFocus(Component* component) {
  // The new focus is in place before the old one is told, so its handler already sees the change.
  Component* previous = std::exchange(m_focus, component);
  if (previous && previous != component) previous->HandleFocusLost();
}

void Input::Dispatch() {
  m_wasPressed = m_wasReleased = m_wasBackPressed = false;
  if (m_focus && !m_focus->IsRunning()) SetFocus(nullptr);

  // One press or release a step, so that the flags never hide one and each sees what the last has set up.
  std::size_t taken = 0;
  // With move, press, move, release queued, the first call takes two events and the second the
  // other two.
  while (taken < m_queue.size() && !m_wasPressed && !m_wasReleased && !m_wasBackPressed) {
    const InputEvent event = m_queue[taken++];
    using enum InputEvent::Kind;
    if (event.kind == PointerDown || event.kind == PointerMove || event.kind == PointerUp || event.kind == Wheel) {
      Move(event.position);
      if (event.kind == PointerDown && !m_held) Press();
      if (event.kind == PointerUp && m_held) Release();
      if (event.kind == Wheel) Roll(event.amount);
    } else if (event.key == InputEvent::Key::Back) {
      m_wasBackPressed = true;
    } else if (m_focus) {
      m_focus->HandleTyping(event);
    }
  }
  m_queue.erase(m_queue.begin(), m_queue.begin() + static_cast<std::ptrdiff_t>(taken));
}

void Input::Press() {
  m_held = m_wasPressed = true;
  m_dragOffered = m_dragged = false;
  m_pressPoint = m_pointer;
  m_pressed = m_touchEnabled ? HitTest(m_pointer) : nullptr;
  // Before the notices, so that a component which takes the focus in HandlePress keeps it.
  if (m_focus && &m_focus->Object() != m_pressed.Get()) SetFocus(nullptr);
  if (m_pressed) Notify(*m_pressed, [](Component& component) { component.HandlePress(true); });
}

void Input::Move(Vec2 to) {
  Vec2 delta = to - std::exchange(m_pointer, to);
  if (!m_held || !m_touchEnabled || delta == Vec2{0, 0}) return;
  if (!m_dragOffered && Length(to - m_pressPoint) > kDragThreshold) {
    m_dragOffered = true;
    // Counted from the press, so that the way to the threshold is not lost: after steps to 5 and 9
    // px the drag starts with 9, not 4.
    delta = to - m_pressPoint;
    m_dragger = Bubble(m_pressed, [delta](Component& component) { return component.HandleDragStart(delta); });
    m_dragged = static_cast<bool>(m_dragger);
  }
  if (m_dragger && m_dragger->IsRunning()) m_dragger->HandleDrag(delta);
}

void Input::Release() {
  m_held = false;
  m_wasReleased = true;
  const Ref<SceneObject> pressed = std::exchange(m_pressed, nullptr);
  // Decided before the handlers below run, since they may move or hide what is under the pointer.
  const bool isClick = pressed && !m_dragged && m_touchEnabled && HitTest(m_pointer) == pressed.Get();
  if (Component* dragger = std::exchange(m_dragger, nullptr)) dragger->HandleDragEnd();
  if (pressed) Notify(*pressed, [](Component& component) { component.HandlePress(false); });
  if (pressed && isClick) Notify(*pressed, [](Component& component) { component.HandleClick(); });
}

void Input::Roll(float notches) const {
  if (m_touchEnabled) Bubble(HitTest(m_pointer), [notches](Component& each) { return each.HandleWheel(notches); });
}

}  // namespace torqlet
