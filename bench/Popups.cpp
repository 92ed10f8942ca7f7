// How long each popup takes to open for the first time. Every exhibit of the gallery runs in a process of its own, so
// that it finds no picture, text or template loaded by another.

#include <fmt/format.h>
#include <fnmatch.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "bench/support/Measure.h"
#include "engine/draw/Typesetter.h"
#include "engine/draw/Window.h"
#include "engine/loop/RunInWindow.h"
#include "engine/scene/Bind.h"
#include "engine/scene/Stage.h"
#include "tools/gallery/Exhibit.h"
#include "ui/UiEvents.h"

namespace torqlet {
namespace {

/// A popup takes 0.3 s to grow.
constexpr int kOpeningFrames = 20;

/// Prints the slowest frame of each kind of popup's first opening.
class OpeningTimer : public Component {
  TQ_COMPONENT(OpeningTimer, Component);

 public:
  std::string_view exhibit;

 protected:
  void HandleCreated() override {
    UiEvents::Instance().PopupRequested.Connect(*this, [this](const PopupInfo& info) { Begin(info.popupType); });
  }

  void LateStep(float /*seconds*/) override {
    if (!m_opening) return;
    const auto& stack = PopupUI::popupStack();
    if (std::ranges::none_of(stack, [&](const auto& popup) { return popup->popupType() == m_opening->type; })) {
      return m_opening.reset();
    }
    // The first frame counts from the request, and so includes building the popup.
    const Cost start = m_opening->frames == 0 ? m_opening->requested : Cost::SoFar();
    Draw();
    const Cost frame = Cost::SoFar() - start;
    Cost& slowest = m_opening->slowest;
    slowest.thread = std::max(slowest.thread, frame.thread);
    slowest.wall = std::max(slowest.wall, frame.wall);
    if (++m_opening->frames < kOpeningFrames) return;

    fmt::print("{:6.1f} {:6.1f}  {} in {}\n", slowest.thread, slowest.wall, EnumName(m_opening->type), exhibit);
    m_timed.insert(m_opening->type);
    m_opening.reset();
  }

 private:
  struct Opening {
    PopupType type;
    Cost requested, slowest;
    int frames = 0;
  };

  void Begin(PopupType type) {
    if (m_opening || m_timed.contains(type)) return;
    Draw();  // A player has already seen what lies behind the popup.
    m_opening = {type, Cost::SoFar()};
  }

  void Draw() {
    m_window.Draw(DrawStage);
    FinishDrawing();
  }

  Window m_window{Window::Offscreen{.stills = false}};
  std::optional<Opening> m_opening;
  std::set<PopupType> m_timed;
};

TQ_BIND(OpeningTimer);

void Time(const Exhibit& exhibit, LangType language) {
  GameDriver game({.language = language});
  Typesetter::Instance().WarmUp();  // As the splash does, which the exhibits skip.
  SceneObject& holder = Stage::Instance().Root().CreateChild();
  Stage::Instance().KeepAcrossScenes(holder);
  holder.Add<OpeningTimer>().exhibit = exhibit.name;
  exhibit.show(game);
  game.Wait(kOpeningFrames * kStepSeconds);
  holder.Destroy();
  game.Step();
}

bool TimeInNewProcess(const Exhibit& exhibit, LangType language) {
  std::fflush(stdout);
  if (fork() == 0) {
    Time(exhibit, language);
    std::exit(0);
  }
  int status = 0;
  return wait(&status) > 0 && status == 0;
}

}  // namespace
}  // namespace torqlet

int main(int argc, char** argv) {
  using namespace torqlet;

  std::string language = "ENG", pattern = "*";
  CLI::App cli("The slowest frame of each popup's first opening, in ms: of the game's thread, and of the clock.");
  cli.add_option("--lang", language, "As the gallery names it")->check([](const std::string& name) {
    return EnumFromName<LangType>(name) ? "" : "There is no such language";
  });
  cli.add_option("pattern", pattern, "Only the exhibits whose names match, such as 'Shop*'");
  CLI11_PARSE(cli, argc, argv);

  bool allRan = true;
  for (const Exhibit& exhibit : Exhibit::All()) {
    if (fnmatch(pattern.c_str(), std::string(exhibit.name).c_str(), 0) != 0) continue;
    allRan &= TimeInNewProcess(exhibit, *EnumFromName<LangType>(language));
  }
  return allRan ? 0 : 1;
}
