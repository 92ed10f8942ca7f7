/*
 * Opens an SDL window with an OpenGL renderer, draws the game's screen on it and turns SDL's
 * events into InputEvents in design pixels. A constructor brings up the video system, then window,
 * renderer and canvas, and throws if one of them fails. PollEvents runs SDL's queue through the
 * translators, which also keep the minimised flag; while that is set, PollEvents waits and Draw
 * returns at once. Drawing and pointer positions share one letterbox rule, so a click lands on
 * what is seen there.
 */
#include "engine/draw/Window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/Problems.h"
#include "engine/draw/ArtLibrary.h"
#include "engine/draw/SdlCanvas.h"

namespace torqlet {
namespace {

constexpr int kIconSide = 128;
constexpr int kMinimisedWaitMs = 500;
/// A new window takes up to this share of the desktop.
constexpr float kDesktopShare = 0.8f;

using Kind = InputEvent::Kind;
using Key = InputEvent::Key;

[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{} ({}).", what, SDL_GetError()));
}

[[noreturn]] void FailWithoutDisplay() {
  throw std::runtime_error("There is no display to open a window on: start the game from a graphical desktop.");
}

/// Without any of these, SDL's search for a display only makes the Wayland library complain.
bool MayHaveDisplay() {
  // SDL_VIDEODRIVER is among them so that a driver chosen by hand is still tried.
  constexpr const char* kVariables[] = {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_RUNTIME_DIR",
                                        "SDL_VIDEODRIVER"};
  return std::ranges::any_of(kVariables, [](const char* name) { return SDL_getenv(name) != nullptr; });
}

// Holds SDL's video subsystem for as long as it lives. The hints come before SDL_InitSubSystem, as
// SDL reads them while it starts up or creates the window and renderer.
class VideoSystem {
 public:
  explicit VideoSystem(bool offscreen) {
    if (offscreen) {
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
      if (!MayHaveDisplay()) FailWithoutDisplay();
      // Undoes the override that an earlier offscreen window may have left, and brings back the
      // environment's own choice, which RequireDisplay compares with.
      SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    // On the desktop SDL turns Ctrl+C into a request to quit, so that the game is saved.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengl", SDL_HINT_OVERRIDE);
    // SDL_SetHint has normal priority, so for this and the other plain hints an environment
    // variable of the same name wins.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Plain textures need none of SDL's shaders, which cost time and memory at every start (see SdlCanvas::End).
    SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The screen saver is left alone until Device::KeepScreenAwake.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
  }
  VideoSystem(const VideoSystem&) = delete;
  ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// Without a display SDL falls back on a driver that shows nothing, which is only right when it was asked for.
void RequireDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // With SDL_VIDEODRIVER=dummy both strings are "dummy" and the window opens; with nothing set,
  // the same driver is a mere fallback and this throws.
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(asked && driver == asked)) {
    FailWithoutDisplay();
  }
}

// The largest rectangle of the design's shape that fits, centred. An output 2 times as wide as the
// design and 1.5 times as tall gives a scale of 1.5 and bars left and right. The corner is rounded
// to start on a whole pixel.
Rect Letterbox(Vec2 output) {
  const Vec2 size = kScreenSize * std::min(output.x / kScreenSize.x, output.y / kScreenSize.y);
  const Vec2 corner{std::round((output.x - size.x) / 2), std::round((output.y - size.y) / 2)};
  return {corner, corner + size};
}

Key KeyOf(SDL_Keycode code) {
  constexpr std::pair<SDL_Keycode, Key> kKeys[] = {{SDLK_ESCAPE, Key::Back},         {SDLK_AC_BACK, Key::Back},
                                                   {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
                                                   {SDLK_LEFT, Key::Left},           {SDLK_RIGHT, Key::Right},
                                                   {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},
                                                   {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter}};
  for (const auto& [known, key] : kKeys) {
    if (known == code) return key;
  }
  return Key::None;
}

}  // namespace

struct Window::State {
  explicit State(bool offscreen) : video(offscreen) {}

  void Open(const std::string& title, Vec2 size, Uint32 flags, bool stills);
  void SetIcon(std::string_view name) const;
  void SetFullscreen(bool on);
  void Paint(const Painter& paint);
  SDL_Point OutputSize() const;
  /// From design pixels to the window's own coordinates, which on a HiDPI display are not pixels.
  Affine ToWindow() const;

  std::optional<InputEvent> Translate(const SDL_Event& event);
  std::optional<InputEvent> TranslateKey(const SDL_KeyboardEvent& event);
  std::optional<InputEvent> SetMinimised(bool now);
  InputEvent PointerEvent(Kind kind, int x, int y) const;

  // Members are destroyed from last to first: the canvas before its renderer, that before its
  // window, and SDL's video at the end. Keep this order.
  VideoSystem video;
  Owned<SDL_Window, SDL_DestroyWindow> window;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
  std::optional<SdlCanvas> canvas;
  std::optional<Rect> typingArea;
  /// Where the window was before it went full screen.
  SDL_Rect windowed{};
  bool minimised = false;
};

void Window::State::Open(const std::string& title, Vec2 size, Uint32 flags, bool stills) {
  window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                                static_cast<int>(size.y), flags | SDL_WINDOW_OPENGL));
  if (!window) Fail("No window with OpenGL can be opened");
  renderer.reset(
      SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | (stills ? 0 : SDL_RENDERER_PRESENTVSYNC)));
  // Setting the blend mode is also a test: a driver that cannot do it is turned down before
  // anything is drawn.
  if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlending()) != 0) {
    Fail("The graphics driver offers no OpenGL");
  }
  canvas.emplace(*renderer, stills);
  // SDL may start with text input on; here it waits for SetTypingArea, so that plain key presses
  // do not arrive as text.
  SDL_StopTextInput();
}

void Window::State::SetIcon(std::string_view name) const {
  const SpriteInfo* sprite = ArtLibrary::Instance().Find(name);
  if (!sprite) return Problems::Report(fmt::format("There is no sprite \"{}\"", name));
  Bitmap icon = ArtLibrary::Instance().Rasterise(*sprite, kIconSide, kIconSide);
  // The surface borrows the icon's pixels, so `icon` must outlive it, which its earlier
  // declaration ensures. SDL keeps its own copy for the window.
  const Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      icon.pixels.data(), icon.width, icon.height, 32, icon.Pitch(), SDL_PIXELFORMAT_ARGB8888));
  SDL_SetWindowIcon(window.get(), surface.get());
}

// SDL takes a window that goes full screen to be as large as the display at once, but without a window manager nothing
// makes it so: the window is given the display's place and size itself, and its own are put back on the way out.
void Window::State::SetFullscreen(bool on) {
  SDL_Window* own = window.get();
  if (!on) {
    SDL_SetWindowFullscreen(own, 0);
    // Unknown when the window manager made it full screen.
    if (windowed.w <= 0) return;
    SDL_SetWindowSize(own, windowed.w, windowed.h);
    SDL_SetWindowPosition(own, windowed.x, windowed.y);
    return;
  }
  // Recorded before anything is moved, or the way back would lead to the display's size.
  SDL_GetWindowPosition(own, &windowed.x, &windowed.y);
  SDL_GetWindowSize(own, &windowed.w, &windowed.h);
  SDL_Rect display;
  if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(own)), &display) == 0) {
    SDL_SetWindowPosition(own, display.x, display.y);
    SDL_SetWindowSize(own, display.w, display.h);
  }
  SDL_SetWindowFullscreen(own, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

SDL_Point Window::State::OutputSize() const {
  SDL_Point size{};
  SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
  // At least 1 x 1, even when SDL cannot tell, so that Letterbox gets a scale above 0 and Capture
  // a bitmap with a pixel.
  return {std::max(size.x, 1), std::max(size.y, 1)};
}

void Window::State::Paint(const Painter& paint) {
  const auto [width, height] = OutputSize();
  canvas->Begin(Letterbox({width, height}));
  paint(*canvas);
  canvas->End();
}

// The design's origin is the centre of the screen and its y points up, while the window's points
// down, hence the -1. SDL_GetWindowSize is used and not OutputSize, because SDL reports the mouse
// in those units.
Affine Window::State::ToWindow() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window.get(), &width, &height);
  const Rect screen = Letterbox({width, height});
  return Affine::From(screen.Centre(), 0, screen.Size() / kScreenSize * Vec2{1, -1});
}

InputEvent Window::State::PointerEvent(Kind kind, int x, int y) const {
  return {kind, ToWindow().Inverse() * Vec2{x, y}};
}

std::optional<InputEvent> Window::State::SetMinimised(bool now) {
  if (std::exchange(minimised, now) == now) return std::nullopt;
  return InputEvent{now ? Kind::Background : Kind::Foreground};
}

std::optional<InputEvent> Window::State::TranslateKey(const SDL_KeyboardEvent& event) {
  const auto [scancode, code, modifiers, unused] = event.keysym;
  const Key key = KeyOf(code);
  // A held key would otherwise go back or confirm again and again; Backspace and the arrows may
  // repeat.
  if (event.repeat && (key == Key::Back || key == Key::Enter)) return std::nullopt;

  if (key == Key::Enter && (modifiers & KMOD_ALT)) {
    SetFullscreen(!(SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN));
    return std::nullopt;
  }
  // By position too, for keyboard layouts without Latin letters.
  const bool isV = code == SDLK_v || (code > SDLK_DELETE && scancode == SDL_SCANCODE_V);
  // SDLK_DELETE is 127, the end of ASCII. On a Russian layout the V key gives 1084, so its
  // position decides; on Dvorak it gives k, 107, and does not paste. With no typing area, Ctrl+V
  // goes on to be dropped as Key::None.
  if (typingArea && ((isV && (modifiers & KMOD_CTRL)) || (code == SDLK_INSERT && (modifiers & KMOD_SHIFT)))) {
    return InputEvent{.kind = Kind::Text, .text = Owned<char, SDL_free>(SDL_GetClipboardText()).get()};
  }
  if (key == Key::None) return std::nullopt;
  return InputEvent{.kind = Kind::Key, .key = key};
}

std::optional<InputEvent> Window::State::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return InputEvent{Kind::Quit};
    case SDL_MOUSEMOTION:
      return PointerEvent(Kind::PointerMove, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return PointerEvent(event.button.state ? Kind::PointerDown : Kind::PointerUp, event.button.x, event.button.y);
    case SDL_MOUSEWHEEL: {
      InputEvent wheel = PointerEvent(Kind::Wheel, event.wheel.mouseX, event.wheel.mouseY);
      // A wheel that turns only sideways still scrolls: 1 notch to the right becomes -1, the same
      // as 1 notch down.
      wheel.amount = event.wheel.preciseY != 0 ? event.wheel.preciseY : -event.wheel.preciseX;
      return wheel;
    }
    case SDL_KEYDOWN:
      return TranslateKey(event.key);
    case SDL_TEXTINPUT:
      return InputEvent{.kind = Kind::Text, .text = event.text.text};
    case SDL_TEXTEDITING:
      return InputEvent{.kind = Kind::Composition, .text = event.edit.text};
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) return SetMinimised(true);
      // Any other window event while the window is not minimised counts as its return, so the game
      // wakes at whichever comes first.
      return SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED ? std::nullopt : SetMinimised(false);
    default:
      return std::nullopt;
  }
}

// Rounds the desktop's share down to a quarter, but not below the design size where that fits.
// With room for 1.9 times the design, 1.9 x 0.8 x 4 = 6.08 becomes 6, a scale of 1.5; with 1.1 the
// quarters give 0.75, so 1 wins; with 0.7 it is 0.7.
Vec2 Window::FirstSize(Vec2 display, Vec2 usable, bool fullscreen) {
  if (fullscreen) return display;
  const Vec2 room = usable / kScreenSize;
  const float fitting = std::min(room.x, room.y);
  return kScreenSize * std::max(std::min(1.f, fitting), std::floor(fitting * kDesktopShare * 4) / 4);
}

Window::Window(const OnDesktop& options) : m_state(std::make_unique<State>(false)) {
  // There is a driver to check only once `m_state` exists. A throw from here on destroys
  // `m_state`, which shuts SDL's video down again.
  RequireDisplay();
  SDL_Rect display, usable;
  if (SDL_GetDisplayBounds(0, &display) != 0 || SDL_GetDisplayUsableBounds(0, &usable) != 0) {
    display = usable = {0, 0, static_cast<int>(kScreenSize.x), static_cast<int>(kScreenSize.y)};
  }
  const auto sizeOf = [](const SDL_Rect& rect) { return Vec2{rect.w, rect.h}; };
  const Uint32 fullscreen = options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
  m_state->Open(options.title, FirstSize(sizeOf(display), sizeOf(usable), options.fullscreen),
                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | fullscreen, false);
  SDL_SetWindowMinimumSize(m_state->window.get(), static_cast<int>(kScreenSize.x / 2),
                           static_cast<int>(kScreenSize.y / 2));
  if (options.fullscreen) {
    // What Alt+Enter returns to.
    const Vec2 size = FirstSize(sizeOf(display), sizeOf(usable), false);
    const SDL_Point pixels{static_cast<int>(size.x), static_cast<int>(size.y)};
    // Centred in the usable area: a width of 1440 in 1920 starts 240 from its left edge.
    // SetFullscreen has had no chance to record this.
    m_state->windowed = {usable.x + (usable.w - pixels.x) / 2, usable.y + (usable.h - pixels.y) / 2, pixels.x,
                         pixels.y};
  }
  if (!options.icon.empty()) m_state->SetIcon(options.icon);
}

Window::Window(const Offscreen& options) : m_state(std::make_unique<State>(true)) {
  m_state->Open({}, {options.width, options.height}, SDL_WINDOW_HIDDEN, options.stills);
}

Window::~Window() = default;

std::vector<InputEvent> Window::PollEvents() {
  // With a null event SDL waits without taking anything from the queue, so the loop below still
  // sees what ended the wait.
  if (m_state->minimised) SDL_WaitEventTimeout(nullptr, kMinimisedWaitMs);
  std::vector<InputEvent> events;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (auto translated = m_state->Translate(event)) events.push_back(std::move(*translated));
  }
  return events;
}

void Window::SetTypingArea(std::optional<Rect> area) {
  if (std::exchange(m_state->typingArea, area) == area) return;
  if (!area) return SDL_StopTextInput();
  const Rect field = m_state->ToWindow().Bounds(*area);
  const SDL_Rect rect{static_cast<int>(field.min.x), static_cast<int>(field.min.y), static_cast<int>(field.Size().x),
                      static_cast<int>(field.Size().y)};
  SDL_SetTextInputRect(&rect);
  if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

bool Window::IsMinimised() const {
  return m_state->minimised;
}

void Window::Draw(const Painter& paint) {
  if (m_state->minimised) return;
  m_state->Paint(paint);
  SDL_RenderPresent(m_state->renderer.get());
}

Bitmap Window::Capture(const Painter& paint) {
  m_state->Paint(paint);
  const auto [width, height] = m_state->OutputSize();
  Bitmap frame = Bitmap::Blank(width, height);
  // Read without an SDL_RenderPresent before it, after which SDL no longer promises what the back
  // buffer holds.
  if (SDL_RenderReadPixels(m_state->renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, frame.pixels.data(),
                           frame.Pitch()) != 0) {
    Fail("The frame cannot be read back");
  }
  // Alpha is the top byte: 0x00102030 becomes 0xff102030, so the picture is opaque throughout.
  for (std::uint32_t& pixel : frame.pixels) pixel |= 0xff000000;
  return frame;
}

int Window::DrawCalls() const {
  return m_state->canvas->DrawCalls();
}

size_t Window::TextureBytes() const {
  return m_state->canvas->TextureBytes();
}

}  // namespace torqlet
