#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Ref.h"

namespace torqlet {

class Component;
class ComponentType;
struct TemplateNode;

/// A node of the scene tree: a place, and the components that give it a look and a behaviour. It owns its components
/// and its children. Local coordinates are design pixels; world coordinates are units of 320 of them.
class SceneObject final : public Entity {
 public:
  std::string name;
  Vec2 position{0, 0};
  Vec2 scale{1, 1};
  /// Degrees, anticlockwise.
  float rotation = 0;
  /// Fades this object and everything below it.
  float alpha = 1;
  /// A further scale that only drawing sees, for a button that gives under the pointer.
  float squeeze = 1;
  /// Moves all children together without changing their positions, for a scroll view.
  Vec2 childOffset{0, 0};
  /// Objects are drawn by sorting order, then depth, then tree order. Both are inherited from the parent when unset;
  /// setting the order starts the depth again at 0.
  std::optional<int> sortingOrder;
  std::optional<int> depth;

  SceneObject* Parent() const { return m_parent; }
  /// A copy, in order, so that the caller may change the tree while going through it.
  std::vector<SceneObject*> Children() const;
  SceneObject& CreateChild(std::string childName = {});
  /// Moves this object to the end of the children of `parent`, keeping its local position and scale.
  void SetParent(SceneObject& parent);
  /// The first object of that name at or below this one.
  SceneObject* Find(std::string_view objectName);
  bool IsWithin(const SceneObject& ancestor) const;

  /// From local coordinates to design pixels on the screen.
  Affine ToScreen() const;
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 units);
  /// A world point in the coordinates that `position` is given in.
  Vec2 WorldToParent(Vec2 units) const;
  void SetScale(float uniform) { scale = {uniform, uniform}; }

  /// Whether this object's own switch is on.
  bool IsActive() const { return m_active; }
  /// Whether it and all its ancestors are on.
  bool IsActiveInTree() const { return m_activeInTree; }
  /// Switching off suspends steps, tweens, triggers and touch, and ends routines; delayed calls go on.
  void SetActive(bool active);

  /// Ends this object and everything below it, and tells their components at once. Harmless when repeated.
  void Destroy();
  void DestroyChildren();

  /// Builds an active copy, as its template describes it, under `parent`. Only for objects built from a template.
  SceneObject& Clone(SceneObject& parent) const;

  const std::vector<std::shared_ptr<Component>>& Components() const { return m_components; }
  Component& Add(const ComponentType& type);
  Component* Get(const ComponentType& type) const;
  /// Searches this object and all below it, hidden ones too, in tree order.
  std::vector<Component*> GetAll(const ComponentType& type) const;

  template <class T>
  T& Add() {
    return static_cast<T&>(Add(T::StaticType()));
  }
  template <class T>
  T* Get() const {
    return static_cast<T*>(Get(T::StaticType()));
  }
  /// On this object or the nearest ancestor that has one.
  template <class T>
  T* GetInParents() const {
    T* own = Get<T>();
    return own || !m_parent ? own : m_parent->GetInParents<T>();
  }
  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> found;
    for (Component* component : GetAll(T::StaticType())) found.push_back(static_cast<T*>(component));
    return found;
  }
  template <class T>
  T* GetInChildren() const {
    const auto found = GetAll(T::StaticType());
    return found.empty() ? nullptr : static_cast<T*>(found.front());
  }

  /// Calls the bound handler of that name on each component of this object that has one.
  void SendMessage(std::string_view message, const std::any& value = {});
  /// The same for this object and all below it, hidden ones too.
  void BroadcastMessage(std::string_view message, const std::any& value = {});

 private:
  friend class DrawList;
  friend class Stage;
  friend class TemplateBuilder;

  /// These two add to the tree without any notice; Awaken then gives the notices for all that was added.
  SceneObject& AttachChild();
  Component& Attach(const ComponentType& type);
  void Awaken();

  Affine ParentToScreen() const;
  void UpdateActivity();
  void MarkActivity(std::vector<Component*>& affected);
  void MarkDestroyed(std::vector<Component*>& affected);
  std::shared_ptr<SceneObject> Detach();
  void Collect(const ComponentType& type, std::vector<Component*>& found) const;
  static void DestroyTogether(const std::vector<SceneObject*>& objects);

  SceneObject* m_parent = nullptr;
  std::vector<std::shared_ptr<SceneObject>> m_children;
  std::vector<std::shared_ptr<Component>> m_components;
  const TemplateNode* m_source = nullptr;
  bool m_active = true;
  bool m_activeInTree = false;
  bool m_keptAcrossScenes = false;
};

}  // namespace torqlet
