#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace torqlet {

/// What a routine can wait for: `co_await Seconds{1.5f};`.
struct Seconds {
  float value;
};
struct NextStep {};
/// The end of this step, or of the next when the routine is itself running at the end of one.
struct EndOfFrame {};
/// Tested once a step. It has to be named first (`Until wait{...}; co_await wait;`), because g++ 12 destroys a
/// temporary inside a co_await expression twice.
struct Until {
  std::function<bool()> condition;
};

/// The return type of a coroutine that Component::StartRoutine runs. Write routines as member functions that take
/// their arguments by value: references and a lambda's captures are gone after the first wait.
class [[nodiscard]] Routine {
 public:
  struct Wait {
    float seconds = 0;
    bool endOfFrame = false;
    const Until* until = nullptr;
  };

  struct promise_type {
    Wait wait;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    std::suspend_always await_transform(Seconds seconds) { return Suspend({.seconds = seconds.value}); }
    std::suspend_always await_transform(NextStep) { return Suspend({}); }
    std::suspend_always await_transform(EndOfFrame) { return Suspend({.endOfFrame = true}); }
    std::suspend_always await_transform(Until& until) { return Suspend({.until = &until}); }

    std::suspend_always Suspend(Wait next) {
      wait = next;
      return {};
    }
  };

  Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
  ~Routine() {
    if (m_handle) m_handle.destroy();
  }

 private:
  friend class Scheduler;

  explicit Routine(std::coroutine_handle<promise_type> handle) : m_handle(handle) {}

  std::coroutine_handle<promise_type> m_handle;
};

/// Names a started routine. The default value names none.
enum class RoutineId : unsigned long {};

}  // namespace torqlet
