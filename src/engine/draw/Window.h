#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw/Bitmap.h"
#include "engine/draw/Canvas.h"
#include "engine/scene/InputEvent.h"

namespace torqlet {

/// Where the game is shown: a window on the desktop, or an unseen one for screenshots. The game's screen is scaled to
/// fit it, between black bars. It holds pictures of the current Runtime, so it must not be used with another.
/// Both constructors throw a one-sentence std::runtime_error when they cannot work.
class Window {
 public:
  struct OnDesktop {
    std::string title;
    /// A sprite's name.
    std::string icon;
    bool fullscreen = false;
  };

  struct Offscreen {
    int width = static_cast<int>(kScreenSize.x), height = static_cast<int>(kScreenSize.y);
    /// Draws every frame at its best, where a window on the desktop would stretch a picture that is at hand.
    bool stills = true;
  };

  using Painter = std::function<void(Canvas&)>;

  explicit Window(const OnDesktop& options);
  explicit Window(const Offscreen& options);
  ~Window();

  /// What has happened since the last call. Alt+Enter is handled here, and pasting arrives as typed text.
  /// While minimised it first waits a moment for an event, so that a loop around it does not spin.
  std::vector<InputEvent> PollEvents();

  /// Switches typing on and tells the input method where the field is, in design pixels; nothing switches it off.
  void SetTypingArea(std::optional<Rect> area);

  bool IsMinimised() const;

  /// Draws a frame and shows it, waiting for the display where it can. Does nothing while minimised.
  void Draw(const Painter& paint);

  /// Draws a frame and returns it, bars included.
  Bitmap Capture(const Painter& paint);
  void SavePng(const std::filesystem::path& file, const Painter& paint) { Capture(paint).SavePng(file); }

  /// What a new window on the desktop asks for, on a display of that whole and usable size: the design size times the
  /// largest multiple of a quarter that suits the desktop. One that is to fill the screen asks for the whole display,
  /// since SDL then takes it to be that large at once, while without a window manager nothing else would enlarge it.
  static Vec2 FirstSize(Vec2 display, Vec2 usable, bool fullscreen);

  /// Of the last frame.
  int DrawCalls() const;
  size_t TextureBytes() const;

 private:
  struct State;

  std::unique_ptr<State> m_state;
};

}  // namespace torqlet
