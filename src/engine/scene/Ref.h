#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

#include "engine/core/Lifetime.h"

namespace torqlet {

/// What the scene tree owns: an object or a component. Destroying one ends its lifetime at once and frees it at the
/// end of the step, so a handler can safely go on after destroying its own object.
class Entity : public Lifetime, public std::enable_shared_from_this<Entity> {
 public:
  virtual ~Entity() = default;
};

namespace detail {
[[noreturn]] void FailEmptyRef(const char* what);
}

/// A weak handle to an object or a component. It tests false, and converts to a null pointer, from the moment its
/// target is destroyed. `->` works until the target is freed, and throws after that or when the handle is empty.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : m_target(target) {
    if (m_target) m_memory = m_target->weak_from_this();
  }
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

  explicit operator bool() const { return !m_memory.expired() && m_target->IsAlive(); }
  T* Get() const { return static_cast<bool>(*this) ? static_cast<T*>(m_target) : nullptr; }
  operator T*() const { return Get(); }

  T* operator->() const {
    if (m_memory.expired()) detail::FailEmptyRef(__PRETTY_FUNCTION__);
    return static_cast<T*>(m_target);
  }
  T& operator*() const { return *operator->(); }

 private:
  Entity* m_target = nullptr;
  std::weak_ptr<Entity> m_memory;
};

}  // namespace torqlet
