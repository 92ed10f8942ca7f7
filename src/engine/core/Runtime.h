#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

namespace torqlet {

/// Owns everything that exists once in a run of the game: the clock, the preference store, the scene tree, the
/// managers and the tables. Nothing else keeps mutable static state, so ending one Runtime and making another is the
/// same as starting the program again. One exists at a time, and only the main thread uses it.
class Runtime {
 public:
  Runtime();
  /// Destroys the services, the most recently made first.
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  /// The run's one T: the one installed, or else a default-constructed one made now.
  template <class T>
  static T& Get() {
    if (T* service = Find<T>()) return *service;
    if constexpr (std::is_default_constructible_v<T>) {
      return Install(std::make_unique<T>());
    } else {
      FailMissing(__PRETTY_FUNCTION__);
    }
  }

  /// The run's T if it has been made.
  template <class T>
  static T* Find() {
    return static_cast<T*>(slot<T>);
  }

  /// Makes `service` the run's T, which may be an interface. One that it replaces lives on until the run ends.
  template <class T>
  static T& Install(std::unique_ptr<T> service) {
    T& installed = *service;
    Adopt(slot<T>, std::shared_ptr<T>(std::move(service)));
    return installed;
  }

 private:
  struct Entry {
    void** slot;
    std::shared_ptr<void> service;
  };

  static void Adopt(void*& slot, std::shared_ptr<void> service);
  [[noreturn]] static void FailMissing(const char* what);

  template <class T>
  static inline void* slot = nullptr;

  std::vector<Entry> m_entries;
};

}  // namespace torqlet
