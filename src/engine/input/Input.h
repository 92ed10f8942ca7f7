#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/InputEvent.h"

namespace torqlet {

/// The pointer, the back key and typing. Events wait for the next step, which turns them into notices for the object
/// under the pointer and into flags that hold for the whole of that step.
class Input {
 public:
  static Input& Instance();

  void Post(InputEvent event) { m_queue.push_back(std::move(event)); }

  /// In design pixels, origin at the centre, y up.
  Vec2 Pointer() const { return m_pointer; }
  Vec2 PointerInWorld() const { return m_pointer / kPixelsPerUnit; }
  bool IsHeld() const { return m_held; }
  bool WasPressed() const { return m_wasPressed; }
  bool WasReleased() const { return m_wasReleased; }
  bool WasBackPressed() const { return m_wasBackPressed; }

  /// The global touch switch. While it is off no object is pressed, clicked or dragged; the flags above still report.
  void SetTouchEnabled(bool enabled) { m_touchEnabled = enabled; }
  bool IsTouchEnabled() const { return m_touchEnabled; }

  /// Sends typing to `component`, until another takes the focus or the pointer is pressed on another object.
  void SetFocus(Component* component);
  Component* Focus() const { return m_focus; }

  /// The front-most object whose touch area holds the point, whatever the touch switch says.
  static SceneObject* HitTest(Vec2 point);

 private:
  friend class Stage;

  void Dispatch();
  void Press();
  void Move(Vec2 to);
  void Release();
  void Roll(float notches) const;

  std::vector<InputEvent> m_queue;
  Vec2 m_pointer{0, 0}, m_pressPoint{0, 0};
  Ref<SceneObject> m_pressed;
  Ref<Component> m_dragger, m_focus;
  bool m_held = false, m_dragOffered = false, m_dragged = false;
  bool m_wasPressed = false, m_wasReleased = false, m_wasBackPressed = false;
  bool m_touchEnabled = true;
};

}  // namespace torqlet
