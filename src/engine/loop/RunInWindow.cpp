#include "engine/loop/RunInWindow.h"

#include <chrono>
#include <thread>

#include "engine/audio/Speaker.h"
#include "engine/draw/Window.h"
#include "engine/input/Input.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Widget.h"

namespace torqlet {
namespace {

using SteadyClock = std::chrono::steady_clock;
constexpr auto kStep = std::chrono::nanoseconds(std::chrono::seconds(1)) / kStepsPerSecond;
/// After a longer stall the game goes on from where it was rather than racing to catch up.
constexpr auto kLongestCatchUp = 15 * kStep;

void Route(InputEvent event) {
  using enum InputEvent::Kind;
  if (event.kind == Quit) {
    Stage::Instance().RequestQuit();
  } else if (event.kind == Background || event.kind == Foreground) {
    Speaker::Instance().SetPaused(event.kind == Background);
    Stage::Instance().SetBackground(event.kind == Background);
  } else {
    Input::Instance().Post(std::move(event));
  }
}

std::optional<Rect> TypingArea() {
  const Component* focus = Input::Instance().Focus();
  const Widget* field = focus ? focus->Get<Widget>() : nullptr;
  return field ? std::optional(field->ScreenRect()) : std::nullopt;
}

}  // namespace

void DrawStage(Canvas& canvas) {
  canvas.SetScene(Stage::Instance().SceneName());
  DrawList(Stage::Instance().Root(), DrawList::Purpose::Drawing).Draw(canvas);
}

void RunInWindow(Window& window) {
  Stage& stage = Stage::Instance();
  auto nextStep = SteadyClock::now();
  while (!stage.IsQuitRequested()) {
    for (InputEvent& event : window.PollEvents()) Route(std::move(event));
    const auto now = SteadyClock::now();
    if (stage.IsInBackground()) {
      nextStep = now;
      continue;
    }
    nextStep = std::max(nextStep, now - kLongestCatchUp);
    // Half a step of slack keeps a display of the same rate from alternating between no step and two.
    if (nextStep > now + kStep / 2) {
      std::this_thread::sleep_until(nextStep);
      continue;
    }
    do {
      stage.Step();
      nextStep += kStep;
    } while (nextStep + kStep / 2 <= now && !stage.IsQuitRequested());
    window.SetTypingArea(TypingArea());
    window.Draw(DrawStage);
  }
  stage.Quit();
}

}  // namespace torqlet
