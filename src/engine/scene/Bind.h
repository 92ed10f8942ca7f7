/*
 * Turns pointers to members into the named operations that templates and events use. The macros
 * define a class's StaticType and Describe; Describe calls ComponentType::Add, where MakeMember
 * picks from the member's type, at compile time, which function pointers of Member to fill. At run
 * time those call Read, Link, Linked, Connect or Take on the component, cast back to the class
 * that declares the member. A static reference in the class's source file calls StaticType during
 * static initialisation, which registers the class.
 */
#pragma once

#include <concepts>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/templates/ReadValue.h"
#include "engine/templates/Template.h"

/// Registers a component class and exposes the listed fields, events and handlers under their own names:
/// `TQ_BIND(WarningPopup, m_descLabel, m_buttonLabel, onClickHelp);`. Inherited ones need not be repeated.
#define TQ_BIND(Self, ...)                                 \
  TQ_DESCRIBE(Self, type) {                                \
    __VA_OPT__(TQ_RESCAN(TQ_BIND_EACH(Self, __VA_ARGS__))) \
  }                                                        \
  static_assert(true)

/// The long form, for a class with a tag of its own or with names that differ from its members':
/// `TQ_DESCRIBE(Label, type) { type.Tag("label"); type.Add<&Label::SetText>("text"); }`.
#define TQ_DESCRIBE(Self, type)                                                                         \
  const ::torqlet::ComponentType& Self::StaticType() {                                                  \
    using ::torqlet::detail::IsOverride;                                                                \
    static const ::torqlet::ComponentType self(                                                         \
        #Self, &Base::StaticType(), ::torqlet::detail::FactoryOf<Self>(),                               \
        {IsOverride(&Self::Step), IsOverride(&Self::Animate), IsOverride(&Self::LateStep)}, &Describe); \
    return self;                                                                                        \
  }                                                                                                     \
  [[maybe_unused]] static const ::torqlet::ComponentType& k##Self##Registration = Self::StaticType();   \
  void Self::Describe([[maybe_unused]] ::torqlet::ComponentType& type)

// A loop over up to 80 macro arguments: each rescan lets TQ_BIND_EACH take one more.
#define TQ_BIND_EACH(Self, member, ...) \
  type.Add<&Self::member>(#member);     \
  __VA_OPT__(TQ_BIND_AGAIN TQ_PARENS(Self, __VA_ARGS__))
// The preprocessor does not expand a macro inside its own expansion. TQ_BIND_AGAIN is followed by
// TQ_PARENS, not yet by a parenthesis, so it stays unexpanded until the next rescan, when
// TQ_BIND_EACH may be used again.
#define TQ_BIND_AGAIN() TQ_BIND_EACH
#define TQ_PARENS ()
// The nesting multiplies: 4 x 4 x 4 gives 64 passes through TQ_RESCAN_1, and the outer levels add
// 16, 4 and 1 of their own.
#define TQ_RESCAN(...) TQ_RESCAN_16(TQ_RESCAN_16(TQ_RESCAN_16(TQ_RESCAN_16(__VA_ARGS__))))
#define TQ_RESCAN_16(...) TQ_RESCAN_4(TQ_RESCAN_4(TQ_RESCAN_4(TQ_RESCAN_4(__VA_ARGS__))))
#define TQ_RESCAN_4(...) TQ_RESCAN_1(TQ_RESCAN_1(TQ_RESCAN_1(TQ_RESCAN_1(__VA_ARGS__))))
#define TQ_RESCAN_1(...) __VA_ARGS__

namespace torqlet {
namespace detail {

// A pointer to an inherited member function has the type of the class that declares it. If neither
// Self nor a class between it and Component overrides Step, &Self::Step deduces Owner as Component
// and the answer is false.
template <class Owner>
constexpr bool IsOverride(void (Owner::*)(float)) {
  return !std::same_as<Owner, Component>;
}

template <class T>
constexpr ComponentType::Factory FactoryOf() {
  // Abstract classes are not default constructible; they get a null factory, on which
  // ComponentType::Create throws.
  if constexpr (std::is_default_constructible_v<T>) {
    // Built from a unique_ptr, the shared_ptr has a separate control block, so the component's
    // memory is freed with its last owner even while weak references remain.
    return [] { return std::shared_ptr<Component>(std::make_unique<T>()); };
  } else {
    return nullptr;
  }
}

/// The component of that type at the target; throws when there is none.
Component& ComponentAt(const LinkTarget& target, const ComponentType& type);
SceneObject& ObjectAt(const LinkTarget& target);
Template PrototypeAt(const LinkTarget& target);
[[noreturn]] void FailArgument();

template <class T>
T& EntityAt(const LinkTarget& target) {
  if constexpr (std::same_as<T, SceneObject>) {
    return ObjectAt(target);
  } else {
    // The cast holds because ComponentAt returns only a component whose registered type is T or
    // derives from it.
    return static_cast<T&>(ComponentAt(target, T::StaticType()));
  }
}

inline SceneObject* ObjectOf(SceneObject* object) {
  return object;
}
inline SceneObject* ObjectOf(Component* component) {
  return component ? &component->Object() : nullptr;
}

// What `field="..."` does to each kind of member.
template <class T>
void Link(Ref<T>& field, const LinkTarget& target) {
  field = EntityAt<T>(target);
}
inline void Link(Template& field, const LinkTarget& target) {
  field = PrototypeAt(target);
}
// Takes part only for vectors whose items can be linked themselves. Each link appends an item, so
// naming a field twice gives two entries.
template <class T>
requires requires(T item, LinkTarget target) {
  detail::Link(item, target);
}
void Link(std::vector<T>& field, const LinkTarget& target) {
  detail::Link(field.emplace_back(), target);
}

// A single reference counts as a list of one: index 0 gives its object, other indexes give null.
template <class T>
SceneObject* Linked(const Ref<T>& field, std::size_t index) {
  return index == 0 ? ObjectOf(field.Get()) : nullptr;
}
template <class T>
SceneObject* Linked(const std::vector<Ref<T>>& field, std::size_t index) {
  return index < field.size() ? ObjectOf(field[index].Get()) : nullptr;
}

// What `event="Handler"` does to each kind of member.
using Listener = std::function<void(std::any)>;
// Assignment replaces whatever the Action held before. An event without a value hands its listener
// an empty std::any.
inline void Connect(Action& event, Listener listener) {
  event = [listener = std::move(listener)] { listener({}); };
}
inline void Connect(Signal<>& event, Listener listener) {
  event.Connect([listener = std::move(listener)] { listener({}); });
}
template <class T>
void Connect(Signal<T>& event, Listener listener) {
  event.Connect([listener = std::move(listener)]([[maybe_unused]] T value) {
    // std::any holds only copyable types, so for a move-only value the listener is still called,
    // but with nothing in the std::any.
    if constexpr (std::is_copy_constructible_v<std::decay_t<T>>) {
      listener(value);
    } else {
      listener({});
    }
  });
}

// Finds a handler's argument by the parameter's type. Entities, by reference or pointer, come from
// the sender, and a missing sender throws, so a pointer parameter is never null. Other types use
// the written text if they can be read from text, then the carried value. For `click="Select(2)"`
// and an int parameter, the text "2" is read and the value ignored.
template <class Parameter>
decltype(auto) Take(const Argument& argument) {
  using T = std::remove_cvref_t<Parameter>;
  using Pointee = std::remove_cv_t<std::remove_pointer_t<T>>;
  if constexpr (std::derived_from<T, Entity>) {
    return EntityAt<T>({argument.sender});
  } else if constexpr (std::derived_from<Pointee, Entity>) {
    return &EntityAt<Pointee>({argument.sender});
  } else {
    if constexpr (Readable<T>) {
      if (argument.text) return Read<T>(*argument.text);
    }
    if constexpr (std::same_as<T, std::any>) {
      return T(argument.value);
    } else {
      // any_cast wants the exact type: a carried int does not fit a float parameter and ends in
      // FailArgument.
      const T* value = std::any_cast<T>(&argument.value);
      if (!value) FailArgument();
      return T(*value);
    }
  }
}

// Pointer is a template argument, so the lambdas capture nothing and convert to the plain function
// pointers in Member. The constraint is needed because T Owner::* also matches member functions.
template <auto Pointer, class Owner, class T>
requires(!std::is_function_v<T>) Member MakeMember(T Owner::*) {
  Member member;
  if constexpr (Readable<T>) {
    member.assign = [](Component& self, std::string_view text) { static_cast<Owner&>(self).*Pointer = Read<T>(text); };
  }
  // A float gets assign only, a Ref gets link and linked, a Signal gets connect. A type that is
  // neither readable nor linkable must have a Connect overload, or this does not compile.
  if constexpr (requires(T field, LinkTarget target) { detail::Link(field, target); }) {
    member.link = [](Component& self, const LinkTarget& target) { Link(static_cast<Owner&>(self).*Pointer, target); };
  } else if constexpr (!Readable<T>) {
    member.connect = [](Component& self, Listener listener) {
      Connect(static_cast<Owner&>(self).*Pointer, std::move(listener));
    };
  }
  if constexpr (requires(T field) { detail::Linked(field, 0); }) {
    member.linked = [](Component& self, std::size_t index) {
      return Linked(static_cast<Owner&>(self).*Pointer, index);
    };
  }
  return member;
}

template <auto Pointer, class Owner, class... Parameter>
Member MakeHandler() {
  static_assert(sizeof...(Parameter) <= 1, "A handler takes at most one parameter");
  Member member;
  member.call = [](Component& self, [[maybe_unused]] const Argument& argument) {
    (static_cast<Owner&>(self).*Pointer)(Take<Parameter>(argument)...);
  };
  // A handler with one readable parameter also works as a setter: with SetText added as "text",
  // `text="..."` calls it with the parsed value.
  if constexpr (sizeof...(Parameter) == 1 && (Readable<std::remove_cvref_t<Parameter>> && ...)) {
    member.assign = [](Component& self, std::string_view text) {
      (static_cast<Owner&>(self).*Pointer)(Read<std::remove_cvref_t<Parameter>>(text)...);
    };
  }
  return member;
}

template <auto Pointer, class Owner, class Result, class... Parameter>
Member MakeMember(Result (Owner::*)(Parameter...)) {
  return MakeHandler<Pointer, Owner, Parameter...>();
}

template <auto Pointer, class Owner, class Result, class... Parameter>
Member MakeMember(Result (Owner::*)(Parameter...) const) {
  return MakeHandler<Pointer, Owner, Parameter...>();
}

}  // namespace detail

// Pointer is passed twice: as a template argument for the lambdas, and as a function argument from
// which MakeMember deduces owner and type. An inherited entry of the same name is replaced whole.
template <auto Pointer>
void ComponentType::Add(std::string_view name) {
  m_members[name] = detail::MakeMember<Pointer>(Pointer);
}

}  // namespace torqlet
