#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "engine/scene/InputEvent.h"
#include "tools/drive/Selector.h"

namespace torqlet {

class Window;

/// A run of the engine on a virtual clock, played as a player would: through real pointer events and the real hit
/// test. It runs as fast as it can and draws only when asked. What cannot be done throws DriveError.
class Driver {
 public:
  explicit Driver(DateTime now = DateTime(2026, 1, 5, 9), std::uint64_t seed = 1);

  /// A transfer on the real network is waited for in real time.
  void Wait(double seconds);
  void Step();
  /// Runs after every step, to watch what shows only for a while.
  std::function<void()> afterStep;
  /// Steps until the condition holds, and fails when that takes longer than the limit.
  void WaitUntil(const std::function<bool()>& condition, double limitSeconds = 10);

  void Tap(std::string_view selector) { Hold(selector, 0); }
  void Tap(SceneObject& object) { Hold(object, 0); }
  void Hold(std::string_view selector, double seconds);
  void Hold(SceneObject& object, double seconds);
  /// The destination is looked for once the drag has begun, since some appear only then.
  void Drag(std::string_view from, std::string_view to);
  void Drag(SceneObject& from, const std::function<Vec2()>& to);
  /// Turns the wheel over the scroll view around the object until it can be tapped.
  void Reveal(std::string_view selector);
  void Type(std::string_view text);
  void Back();
  void Away(double seconds);
  /// One raw event, and the step that handles it.
  void Send(InputEvent event);

  bool IsVisible(std::string_view selector) const;
  /// Whether a tap at its centre would reach it.
  bool CanTap(const SceneObject& object) const;
  /// The text of the selected label, or of the first visible one below the selected object.
  std::string Text(std::string_view selector) const;
  /// Checks what is on screen now, and gives all problems of the run so far.
  const std::vector<std::string>& Problems() const;
  void Shot(const std::filesystem::path& file) const;
  /// Draws the screen as Shot does, and keeps the frame nowhere.
  void Draw() const;

  /// On the screen, in design pixels.
  static Rect Bounds(const SceneObject& object);
  VirtualClock& DeviceClock() const { return m_clock; }

 private:
  /// Unseen, and made on first use.
  static Window& Screen();
  Vec2 Press(SceneObject& object);

  Runtime m_runtime;
  VirtualClock& m_clock;
};

/// The first visible component of that class, or the n-th.
template <class T>
T& Visible(std::size_t index = 0) {
  const auto found = VisibleComponents(T::StaticType());
  if (index >= found.size()) throw DriveError("no " + std::string(T::StaticType().Name()) + " is visible");
  return static_cast<T&>(*found[index]);
}

}  // namespace torqlet
