#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace torqlet {

using Action = std::function<void()>;

/// Something whose end others can watch. Scene objects and components end when they are destroyed, which is before
/// their memory is freed; anything else ends with its destructor.
class Lifetime {
 public:
  /// Reads true for as long as the lifetime lasts, and stays readable afterwards.
  using Token = std::shared_ptr<const bool>;

  Lifetime() = default;
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;
  ~Lifetime() { EndLifetime(); }

  bool IsAlive() const { return *m_alive; }
  Token AliveToken() const { return m_alive; }

  /// Wraps a callback so that it does nothing once this has ended: `Send(path, Guard([this](bool ok) { ... }))`.
  template <class F>
  auto Guard(F callback) const {
    return [alive = AliveToken(), callback = std::move(callback)](auto&&... args) mutable {
      if (*alive) callback(std::forward<decltype(args)>(args)...);
    };
  }
  /// The same, but once this has ended `settle` runs instead, for a callback that was paid for: what was paid must not
  /// be lost with the screen that waited for it.
  template <class F, class G>
  auto GuardOr(F callback, G settle) const {
    return [alive = AliveToken(), callback = std::move(callback), settle = std::move(settle)](auto&&... args) mutable {
      *alive ? callback(std::forward<decltype(args)>(args)...) : settle();
    };
  }

 protected:
  void EndLifetime() { *m_alive = false; }

 private:
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace torqlet
