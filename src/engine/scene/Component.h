#pragma once

#include <string_view>

#include "engine/core/Signal.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

/// Opens every component class: `TQ_COMPONENT(WarningPopup, PopupUI);`. Its source file needs a TQ_BIND or a
/// TQ_DESCRIBE (engine/scene/Bind.h).
#define TQ_COMPONENT(Self, BaseClass)                      \
 public:                                                   \
  static const ::torqlet::ComponentType& StaticType();     \
  const ::torqlet::ComponentType& Class() const override { \
    return StaticType();                                   \
  }                                                        \
                                                           \
 private:                                                  \
  using Base = BaseClass;                                  \
  static void Describe(::torqlet::ComponentType&)

namespace torqlet {

struct InputEvent;

/// A behaviour or a look of a scene object. Its delayed calls, routines and signal connections end with it.
class Component : public Entity {
 public:
  static const ComponentType& StaticType();
  virtual const ComponentType& Class() const;

  SceneObject& Object() const { return *m_object; }
  /// Switches the whole object on or off.
  void SetActive(bool active) { m_object->SetActive(active); }
  bool IsActive() const { return m_object->IsActive(); }
  /// Another component of the same object.
  template <class T>
  T* Get() const {
    return m_object->Get<T>();
  }

  /// This component's own switch: while off it gets no steps, drawing or touch.
  void SetComponentEnabled(bool enabled);
  bool IsComponentEnabled() const { return m_enabled; }
  /// Enabled, on an object that is active in the tree.
  bool IsRunning() const { return m_running; }

  /// Calls `action` after that much game time, also while the object is hidden.
  void Invoke(float seconds, Action action) { Invoke({}, seconds, std::move(action)); }
  /// The same under a name by which it can be cancelled. Calls of one name do not replace each other.
  void Invoke(std::string_view name, float seconds, Action action);
  void InvokeRepeating(std::string_view name, float firstSeconds, float intervalSeconds, Action action);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;

  /// Runs the routine at once up to its first wait. It ends when the object is hidden; on a hidden one it never starts.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

 protected:
  /// Once the whole template is built and bound, whether or not the object is active.
  virtual void HandleCreated() {}
  virtual void HandleEnabled() {}
  virtual void HandleDisabled() {}
  /// Once, when first running, before the first step and before the next frame is drawn.
  virtual void HandleStart() {}
  virtual void Step(float /*seconds*/) {}
  /// With the tweens and animations: after the steps, delayed calls and routines.
  virtual void Animate(float /*seconds*/) {}
  virtual void LateStep(float /*seconds*/) {}
  /// Handles to this component and to all that was destroyed with it already test false.
  virtual void HandleDestroyed() {}
  virtual void HandlePause(bool /*inBackground*/) {}
  /// The last notice of the run; no HandleDestroyed follows.
  virtual void HandleQuit() {}
  virtual void HandleTriggerEnter(SceneObject& /*other*/) {}

  /// Pointer notices reach every component of the object whose TouchArea was hit.
  virtual void HandlePress(bool /*pressed*/) {}
  virtual void HandleClick() {}
  /// Offered to the pressed object and then to its ancestors. The first to return true gets the drag, and no click
  /// follows. `moved` and `delta` are in screen pixels.
  virtual bool HandleDragStart(Vec2 /*moved*/) { return false; }
  virtual void HandleDrag(Vec2 /*delta*/) {}
  virtual void HandleDragEnd() {}
  /// Offered like a drag, starting at the object under the pointer.
  virtual bool HandleWheel(float /*notches*/) { return false; }
  /// Text, composition and editing keys, for the component that has the focus (Input::SetFocus).
  virtual void HandleTyping(const InputEvent& /*event*/) {}
  virtual void HandleFocusLost() {}

 private:
  friend class Input;
  friend class SceneObject;
  friend class Stage;
  friend class Triggers;

  void NotifyCreated();
  void NotifyDestroyed();
  void UpdateRunning();

  SceneObject* m_object = nullptr;
  bool m_enabled = true;
  bool m_created = false;
  bool m_running = false;
  bool m_started = false;
  bool m_listed = false;
  bool m_hasRoutines = false;
};

}  // namespace torqlet
