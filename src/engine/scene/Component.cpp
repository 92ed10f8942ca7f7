/*
 * Keeps a component's life cycle and passes its delayed calls and routines to the Scheduler.
 * NotifyCreated, UpdateRunning and NotifyDestroyed turn changes of the object into notices, with
 * the flags m_created and m_running making sure that none is repeated or comes without its
 * counterpart.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Bind.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Stage.h"

namespace torqlet {

const ComponentType& Component::StaticType() {
  // The root of the type chain, written by hand because TQ_DESCRIBE needs a Base. Every derived
  // type inherits "enabled" from here.
  static const ComponentType type("Component", nullptr, nullptr, {},
                                  [](ComponentType& self) { self.Add<&Component::SetComponentEnabled>("enabled"); });
  return type;
}

const ComponentType& Component::Class() const {
  return StaticType();
}

void Component::SetComponentEnabled(bool enabled) {
  m_enabled = enabled;
  UpdateRunning();
}

void Component::Invoke(std::string_view name, float seconds, Action action) {
  Scheduler::Instance().Schedule(*this, name, seconds, std::nullopt, std::move(action));
}

void Component::InvokeRepeating(std::string_view name, float firstSeconds, float intervalSeconds, Action action) {
  Scheduler::Instance().Schedule(*this, name, firstSeconds, intervalSeconds, std::move(action));
}

void Component::CancelInvoke(std::string_view name) {
  Scheduler::Instance().Cancel(*this, name);
}

void Component::CancelInvoke() {
  Scheduler::Instance().Cancel(*this, std::nullopt);
}

bool Component::IsInvoking(std::string_view name) const {
  return Scheduler::Instance().IsScheduled(*this, name);
}

RoutineId Component::StartRoutine(Routine routine) {
  if (!m_object->IsActiveInTree()) return {};
  // Set before Start: the routine runs at once and may hide its object, and StopAllRoutines does
  // nothing without this flag.
  m_hasRoutines = true;
  return Scheduler::Instance().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
  Scheduler::Instance().Stop(*this, id);
}

void Component::StopAllRoutines() {
  if (std::exchange(m_hasRoutines, false)) Scheduler::Instance().Stop(*this, std::nullopt);
}

void Component::NotifyCreated() {
  // This alone does not make the component run; HandleEnabled waits for the next UpdateRunning.
  if (IsAlive() && !std::exchange(m_created, true)) HandleCreated();
}

void Component::NotifyDestroyed() {
  UpdateRunning();
  // A component that never got HandleCreated gets no HandleDestroyed either.
  if (m_created) HandleDestroyed();
}

void Component::UpdateRunning() {
  // Comes before the early return, since a disabled component is not running but may still have
  // routines to end.
  if (!m_object->IsActiveInTree()) StopAllRoutines();
  const bool running = m_created && m_enabled && m_object->IsActiveInTree();
  if (running == m_running) return;
  // Stored before the notices, so that a nested call made from one of them compares with the new
  // state.
  m_running = running;
  if (running) {
    Stage::Instance().Enlist(*this);
    HandleEnabled();
  } else {
    HandleDisabled();
  }
}

}  // namespace torqlet
