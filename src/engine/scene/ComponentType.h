#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace torqlet {

class Component;
class SceneObject;
struct TemplateNode;

/// What a handler is called with. It takes the first of these that fits its parameter.
struct Argument {
  /// Written in the template: `click="Select(2)"`.
  std::optional<std::string_view> text;
  /// Carried by the message or the event.
  std::any value;
  /// The object that raised the event; a parameter of a component type gets that object's component.
  SceneObject* sender = nullptr;
};

/// What `field="..."` stands on: an object, one attached component of it, or a prototype.
struct LinkTarget {
  SceneObject* object = nullptr;
  Component* component = nullptr;
  const TemplateNode* prototype = nullptr;
};

/// A field, event or handler that templates, messages and the driver can reach by name. Only the operations that fit
/// the member's type are set. They throw std::invalid_argument, saying what they expected, on a mismatch.
struct Member {
  void (*assign)(Component&, std::string_view text) = nullptr;
  void (*link)(Component&, const LinkTarget&) = nullptr;
  SceneObject* (*linked)(Component&, std::size_t index) = nullptr;
  void (*connect)(Component&, std::function<void(std::any)> listener) = nullptr;
  void (*call)(Component&, const Argument&) = nullptr;
};

/// A component class as templates know it. TQ_BIND and TQ_DESCRIBE make and register one for each class.
class ComponentType {
 public:
  using Factory = std::shared_ptr<Component> (*)();

  /// The per-step notices that the class overrides; it is not called for the others.
  struct Phases {
    bool step = false, animate = false, lateStep = false;
  };

  ComponentType(std::string_view name, const ComponentType* base, Factory factory, Phases phases,
                void (*describe)(ComponentType&));
  ComponentType(const ComponentType&) = delete;

  static const ComponentType* Named(std::string_view name);
  static const ComponentType* Tagged(std::string_view tag);

  std::string_view Name() const { return m_name; }
  Phases UsedPhases() const { return m_phases; }
  bool IsAttachment() const { return m_isAttachment; }
  /// Whether this is `other` or derives from it.
  bool Is(const ComponentType& other) const { return this == &other || (m_base && m_base->Is(other)); }
  /// Inherited members included.
  const Member* Find(std::string_view member) const;
  /// The class's own members, without those inherited.
  const std::map<std::string_view, Member>& OwnMembers() const { return m_members; }
  const ComponentType* Base() const { return m_base; }
  std::shared_ptr<Component> Create() const;

  /// Makes `<tag>` stand for a new object with this component.
  void Tag(std::string_view tag);
  /// Makes `<tag>` add this component to the enclosing object.
  void AttachmentTag(std::string_view tag);
  /// Exposes a data member, or a member function of at most one parameter, under that name.
  template <auto Pointer>
  void Add(std::string_view name);

 private:
  std::string_view m_name;
  const ComponentType* m_base;
  Factory m_factory;
  Phases m_phases;
  bool m_isAttachment = false;
  std::map<std::string_view, Member> m_members;
};

}  // namespace torqlet
