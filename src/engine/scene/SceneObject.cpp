/*
 * Keeps the scene tree and the lifetimes in it. Changes to a whole branch run in two passes:
 * MarkActivity or MarkDestroyed settles the flags and collects the components concerned, then the
 * notices go out from that list, so handlers may alter the tree meanwhile. Destroyed objects leave
 * the tree at once, but Stage holds them until its sweep, which keeps the raw pointers in such
 * lists usable. Places on the screen are worked out on request by walking up the parents.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Component.h"
#include "engine/scene/Stage.h"
#include "engine/templates/TemplateBuilder.h"

namespace torqlet {
namespace {

// An earlier handler may have destroyed a later receiver, so life is checked just before its turn.
// A class without that member, or whose member has no `call`, is passed over silently.
void Deliver(const std::vector<Component*>& receivers, std::string_view message, const std::any& value) {
  for (Component* component : receivers) {
    if (!component->IsAlive()) continue;
    const Member* member = component->Class().Find(message);
    if (member && member->call) member->call(*component, {.value = value});
  }
}

}  // namespace

std::vector<SceneObject*> SceneObject::Children() const {
  std::vector<SceneObject*> children;
  children.reserve(m_children.size());
  for (const auto& child : m_children) children.push_back(child.get());
  return children;
}

SceneObject& SceneObject::AttachChild() {
  SceneObject& child = *m_children.emplace_back(std::make_shared<SceneObject>());
  child.m_parent = this;
  // Under a destroyed parent the child is born dead. Awaken then leaves it inactive, and it is
  // freed along with the parent.
  if (!IsAlive()) child.EndLifetime();
  return child;
}

SceneObject& SceneObject::CreateChild(std::string childName) {
  SceneObject& child = AttachChild();
  child.name = std::move(childName);
  child.Awaken();
  return child;
}

std::shared_ptr<SceneObject> SceneObject::Detach() {
  // The parent's list may hold the only owning pointer, so one is taken before the erase;
  // otherwise the object would be freed in the middle of its own method.
  auto self = std::static_pointer_cast<SceneObject>(shared_from_this());
  if (m_parent) std::erase(m_parent->m_children, self);
  m_parent = nullptr;
  return self;
}

void SceneObject::SetParent(SceneObject& parent) {
  if (!IsAlive()) return;
  if (parent.IsWithin(*this)) throw std::logic_error("An object cannot be moved below itself");
  if (!parent.IsAlive()) return Destroy();
  // Detach runs before the push, so moving to the present parent simply puts the object last.
  // Activity is worked out afterwards, since the new parent may be hidden where the old one was
  // not.
  parent.m_children.push_back(Detach());
  m_parent = &parent;
  UpdateActivity();
}

SceneObject* SceneObject::Find(std::string_view objectName) {
  if (name == objectName) return this;
  for (const auto& child : m_children) {
    if (SceneObject* found = child->Find(objectName)) return found;
  }
  return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

Affine SceneObject::ParentToScreen() const {
  // `childOffset` counts in the parent's local coordinates: with an unturned, unscaled parent
  // shown at (100, 0) and an offset of (0, 50), a child at (10, 0) lands at (110, 50).
  return m_parent ? m_parent->ToScreen() * Affine{.origin = m_parent->childOffset} : Affine{};
}

Affine SceneObject::ToScreen() const {
  return ParentToScreen() * Affine::From(position, rotation, scale);
}

Vec2 SceneObject::WorldPosition() const {
  return ParentToScreen() * position / kPixelsPerUnit;
}

Vec2 SceneObject::WorldToParent(Vec2 units) const {
  return ParentToScreen().Inverse() * (units * kPixelsPerUnit);
}

void SceneObject::SetWorldPosition(Vec2 units) {
  position = WorldToParent(units);
}

void SceneObject::SetActive(bool active) {
  if (m_active == active) return;
  m_active = active;
  UpdateActivity();
}

// Every flag is settled before the first notice, so that a handler sees the tree in one consistent state.
void SceneObject::UpdateActivity() {
  std::vector<Component*> affected;
  MarkActivity(affected);
  for (Component* component : affected) component->UpdateRunning();
}

void SceneObject::MarkActivity(std::vector<Component*>& affected) {
  const bool active = m_active && IsAlive() && (!m_parent || m_parent->m_activeInTree);
  // Children read only this flag of their parent, so when it stays the same the branch below is
  // skipped. Switching a child under a hidden parent thus affects no component until the parent is
  // shown.
  if (active == m_activeInTree) return;
  m_activeInTree = active;
  for (const auto& component : m_components) affected.push_back(component.get());
  for (const auto& child : m_children) child->MarkActivity(affected);
}

void SceneObject::Awaken() {
  std::vector<Component*> activeAsBuilt;
  // This list is not used further: it lacks the components in hidden branches, and those need
  // their creation notice as well.
  MarkActivity(activeAsBuilt);
  // All of them are updated, because a creation notice may show a part that has not had its own yet.
  const auto components = GetAll(Component::StaticType());
  for (Component* component : components) component->NotifyCreated();
  for (Component* component : components) component->UpdateRunning();
}

void SceneObject::MarkDestroyed(std::vector<Component*>& affected) {
  EndLifetime();
  m_activeInTree = false;
  for (const auto& component : m_components) {
    component->EndLifetime();
    affected.push_back(component.get());
  }
  for (const auto& child : m_children) child->MarkDestroyed(affected);
}

void SceneObject::DestroyTogether(const std::vector<SceneObject*>& objects) {
  std::vector<Component*> affected;
  for (SceneObject* object : objects) {
    // Given a parent and then its child, the child is already dead here and stays in the parent's
    // branch. Given the child first, it is detached before the parent is marked. Either way its
    // components are collected once.
    if (!object->IsAlive()) continue;
    object->MarkDestroyed(affected);
    Stage::Instance().FreeAtEndOfStep(object->Detach());
  }
  for (Component* component : affected) component->NotifyDestroyed();
}

void SceneObject::Destroy() {
  DestroyTogether({this});
}

void SceneObject::DestroyChildren() {
  DestroyTogether(Children());
}

SceneObject& SceneObject::Clone(SceneObject& parent) const {
  if (!m_source) throw std::logic_error("Only an object built from a template can be cloned: " + name);
  // Build gets the template node and not this object, so changes made to it since it was built are
  // not copied.
  return TemplateBuilder::Build(*m_source, parent, TemplateBuilder::Root::Copy);
}

Component& SceneObject::Attach(const ComponentType& type) {
  Component& component = *m_components.emplace_back(type.Create());
  component.m_object = this;
  if (!IsAlive()) component.EndLifetime();
  return component;
}

Component& SceneObject::Add(const ComponentType& type) {
  Component& component = Attach(type);
  component.NotifyCreated();
  component.UpdateRunning();
  return component;
}

Component* SceneObject::Get(const ComponentType& type) const {
  const auto found = std::ranges::find_if(m_components, [&](const auto& each) { return each->Class().Is(type); });
  return found == m_components.end() ? nullptr : found->get();
}

void SceneObject::Collect(const ComponentType& type, std::vector<Component*>& found) const {
  for (const auto& component : m_components) {
    if (component->Class().Is(type)) found.push_back(component.get());
  }
  for (const auto& child : m_children) child->Collect(type, found);
}

std::vector<Component*> SceneObject::GetAll(const ComponentType& type) const {
  std::vector<Component*> found;
  Collect(type, found);
  return found;
}

void SceneObject::SendMessage(std::string_view message, const std::any& value) {
  std::vector<Component*> own;
  for (const auto& component : m_components) own.push_back(component.get());
  Deliver(own, message, value);
}

void SceneObject::BroadcastMessage(std::string_view message, const std::any& value) {
  Deliver(GetAll(Component::StaticType()), message, value);
}

}  // namespace torqlet
