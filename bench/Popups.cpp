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

/// Prints the time from each first request for a kind of popup to the end of the first frame that shows it.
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
    // A popup grows from nothing, so the frame in which it is asked for may not show it yet.
    if (++m_opening->steps < 2) return;
    Draw();
    const Cost cost = Cost::SoFar() - m_opening->start;
    fmt::print("{:6.1f} {:6.1f}  {} in {}\n", cost.thread, cost.wall, EnumName(m_opening->type), exhibit);
    m_timed.insert(m_opening->type);
    m_opening.reset();
  }

 private:
  struct Opening {
    PopupType type;
    Cost start;
    int steps = 0;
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
  game.Wait(0.1);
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
  CLI::App cli("Times the first opening of Torqlet's popups: milliseconds of the game's thread, then of the clock.");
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
