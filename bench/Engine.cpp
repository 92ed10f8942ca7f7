// The engine's costs: a step of a large scene, and what first showing something takes.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "engine/core/Runtime.h"
#include "engine/draw/ArtLibrary.h"
#include "engine/draw/Typesetter.h"
#include "engine/input/TouchArea.h"
#include "engine/scene/Stage.h"
#include "engine/tweens/Tween.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace torqlet {
namespace {

constexpr int kObjects = 2000, kSprites = 400, kLabels = 60;
constexpr int kPictures = 10;

Vec2 Scattered(int index) {
  return Vec2{index * 97 % 1000, index * 61 % 540} - Vec2{500, 270};
}

/// 2,000 objects in groups of 20. All but 400 sprites and 60 labels are hidden sprites or bare buttons.
std::vector<Widget*> BuildScene(std::int64_t moving) {
  std::vector<Widget*> shown;
  SceneObject* group = nullptr;
  for (int i = 0, members = 0; i < kObjects; ++i) {
    if (i % 20 == 0) {
      group = &Stage::Instance().Root().CreateChild();
      continue;
    }
    SceneObject& object = group->CreateChild();
    object.position = Scattered(i);
    if (++members <= kSprites) {
      auto& sprite = object.Add<Sprite>();
      sprite.SetImage(fmt::format("car_top_{}", 1 + i % kPictures));
      shown.push_back(&sprite);
    } else if (members <= kSprites + kLabels) {
      auto& label = object.Add<Label>();
      label.SetText(fmt::format("{},450", i));
      label.outline = 2;
      shown.push_back(&label);
    } else if (i % 2 == 0) {
      object.Add<TouchArea>();
    } else {
      object.Add<Sprite>().SetActive(false);
    }
  }
  for (int i = 0; i < moving; ++i) {
    auto& tween = shown[i]->Object().Add<TweenPosition>();
    tween.to = Scattered(i);
    tween.mode = Tween::Mode::PingPong;
  }
  Stage::Instance().Step();
  return shown;
}

/// A step visits only the components that have something to do, so its cost follows the sprites that move.
void StepOf2000Objects(benchmark::State& state) {
  const Runtime runtime;
  const SceneObject& mover = BuildScene(state.range(0)).front()->Object();
  for ([[maybe_unused]] auto iteration : state) Stage::Instance().Step();

  const Vec2 before = mover.position;
  Stage::Instance().Step();
  if (mover.position == before) state.SkipWithError("Nothing moves in the scene");
}
BENCHMARK(StepOf2000Objects)->ArgName("moving")->Arg(20)->Arg(kSprites)->Unit(benchmark::kMicrosecond);

void IndexingTheArt(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) {
    const Runtime runtime;
    state.counters["sprites"] = static_cast<double>(ArtLibrary::Instance().All().size());
  }
}
BENCHMARK(IndexingTheArt)->Unit(benchmark::kMillisecond);

void ShowingANewNumber(benchmark::State& state) {
  const Runtime runtime;
  int number = 0;
  for ([[maybe_unused]] auto iteration : state) {
    const auto text = Typesetter::Instance().Layout(fmt::format("{},450", ++number), {.size = 22, .outline = 2});
    benchmark::DoNotOptimize(text->Rasterise(1));
  }
}
BENCHMARK(ShowingANewNumber)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace torqlet
