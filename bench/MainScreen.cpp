// What the fullest main screen costs: a step, a frame, and memory over a long day.

#include <benchmark/benchmark.h>

#include "app/SceneTransitionManager.h"
#include "bench/support/BareLoop.h"
#include "bench/support/Measure.h"
#include "data/records/Car.h"
#include "engine/draw/Window.h"
#include "engine/loop/RunInWindow.h"
#include "engine/scene/Stage.h"
#include "game/garage/GarageUI.h"
#include "modes/time_attack/TimeAttackGameLayer.h"
#include "player/garage/CarManager.h"
#include "tools/drive/game/FullestScreen.h"

namespace torqlet {
namespace {

constexpr int kSecondsPerHour = 3600;
constexpr Window::Offscreen kAsOnDesktop{.stills = false};

/// Skills, payouts and saves included.
void StepsOfAnHour(benchmark::State& state) {
  GameDriver game;
  SkipToFullestScreen(game);
  for ([[maybe_unused]] auto iteration : state) game.Step();
}
BENCHMARK(StepsOfAnHour)->Iterations(kSecondsPerHour* kStepsPerSecond)->Unit(benchmark::kMicrosecond);

/// The two take turns, so that whatever else the machine does slows both alike.
void FrameAgainstBareSdl(benchmark::State& state) {
  GameDriver game;
  SkipToFullestScreen(game);
  Window window(kAsOnDesktop);
  BareLoop bare;

  std::vector<Cost> gameFrames, bareFrames;
  int drawCalls = 0;
  for ([[maybe_unused]] auto iteration : state) {
    game.Step();
    gameFrames.push_back(CostOfFrame([&] { window.Draw(DrawStage); }));
    bareFrames.push_back(CostOfFrame([&] { bare.Draw(); }));
    drawCalls = std::max(drawCalls, window.DrawCalls());
  }
  const Cost gameFrame = Median(gameFrames), bareFrame = Median(bareFrames);
  state.counters["most_draw_calls"] = drawCalls;
  state.counters["texture_mb"] = static_cast<double>(window.TextureBytes()) / 1e6;
  state.counters["wall_ms"] = gameFrame.wall;
  state.counters["wall_ratio"] = gameFrame.wall / bareFrame.wall;
  state.counters["cpu_ms"] = gameFrame.process;
  state.counters["cpu_ratio"] = gameFrame.process / bareFrame.process;
  state.counters["thread_ms"] = gameFrame.thread;
}
BENCHMARK(FrameAgainstBareSdl)->Iterations(15 * kStepsPerSecond)->Unit(benchmark::kMillisecond);

/// A player who merges, leaves the cars racing, and looks into another scene, over and over.
class LongDay {
 public:
  static constexpr int kHours = 12, kRounds = 50;

  LongDay() { SkipToFullestScreen(m_game); }

  /// Changes the scene twice.
  void PlayRound(int round) {
    StartAllBoosts();
    Merge();
    Watch(kHours * kSecondsPerHour / kRounds);
    Visit(round % 2 == 0 ? "Title" : TimeAttackGameLayer::kSceneName);
    Visit("Game");
  }

 private:
  /// Drawing every frame would take all day.
  static constexpr int kSecondsPerFrame = 12;

  void Watch(int seconds) {
    for (int passed = 0; passed < seconds; passed += kSecondsPerFrame) {
      m_game.Wait(kSecondsPerFrame);
      m_window.Draw(DrawStage);
    }
  }

  void Merge() {
    CarManager& cars = CarManager::Instance();
    for (const auto& car : std::vector(cars.Cars())) {
      if (car->Data->Type == GarageType::Normal) cars.RemoveCar(car);
    }
    bool skippedATier = false;
    cars.MergeCar(cars.AddCar(1, -1, false), cars.AddCar(1, -1, false), false, skippedATier);
    GarageUI::Find()->Refresh();
    Watch(kSecondsPerFrame);
    PopupUI::HideAllPopup();
  }

  void Visit(std::string_view scene) {
    SceneTransitionManager::Instance().TransitionTo(std::string(scene), false);
    m_game.WaitForScene(scene);
    Watch(kSecondsPerFrame);
  }

  GameDriver m_game;
  Window m_window{kAsOnDesktop};
};

/// Counted from when every scene has been seen twice, so that loading something for the first time is not growth.
void MemoryOverTwelveHours(benchmark::State& state) {
  constexpr int kWarmUpRounds = 4;
  LongDay day;
  int round = 0;
  while (round < kWarmUpRounds) day.PlayRound(round++);

  const double before = ResidentMegabytes();
  for ([[maybe_unused]] auto iteration : state) day.PlayRound(round++);
  state.counters["before_mb"] = before;
  state.counters["after_mb"] = ResidentMegabytes();
  state.counters["growth_percent"] = 100 * (ResidentMegabytes() / before - 1);
}
BENCHMARK(MemoryOverTwelveHours)->Iterations(LongDay::kRounds)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace torqlet
