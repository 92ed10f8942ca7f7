// The engine's costs: a step of a large scene, a frame against bare SDL, and what first showing something takes.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "engine/core/Runtime.h"
#include "engine/draw/ArtLibrary.h"
#include "engine/draw/Owned.h"
#include "engine/draw/Typesetter.h"
#include "engine/draw/Window.h"
#include "engine/input/TouchArea.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Stage.h"
#include "engine/tweens/Tween.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace torqlet {
namespace {

constexpr int kObjects = 2000, kSprites = 400, kLabels = 60, kMoving = 20;
constexpr int kPictures = 10;

Vec2 Scattered(int index) {
  return Vec2{index * 97 % 1000, index * 61 % 540} - Vec2{500, 270};
}

/// 2,000 objects in groups of 20. All but 400 sprites and 60 labels are hidden sprites or bare buttons.
std::vector<Widget*> BuildScene() {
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
  for (int i = 0; i < kMoving; ++i) {
    auto& tween = shown[i]->Object().Add<TweenPosition>();
    tween.to = Scattered(i);
    tween.mode = Tween::Mode::PingPong;
  }
  Stage::Instance().Step();
  return shown;
}

void StepOf2000Objects(benchmark::State& state) {
  const Runtime runtime;
  const SceneObject& mover = BuildScene().front()->Object();
  for ([[maybe_unused]] auto iteration : state) Stage::Instance().Step();

  const Vec2 before = mover.position;
  Stage::Instance().Step();
  if (mover.position == before) state.SkipWithError("Nothing moves in the scene");
}
BENCHMARK(StepOf2000Objects)->Unit(benchmark::kMicrosecond);

/// The least that SDL can do for the same quads: one texture, one call, vertices made beforehand.
class BareLoop {
 public:
  explicit BareLoop(const std::vector<Widget*>& widgets) {
    const Bitmap picture = ArtLibrary::Instance().Rasterise(*ArtLibrary::Instance().Find("car_top_1"), 48, 64);
    m_texture.reset(SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                      picture.width, picture.height));
    SDL_UpdateTexture(m_texture.get(), nullptr, picture.pixels.data(), picture.Pitch());
    SDL_SetTextureBlendMode(m_texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(m_texture.get(), SDL_ScaleModeLinear);
    for (const Widget* widget : widgets) {
      const Rect rect = widget->ScreenRect();
      for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        const Vec2 point = kScreenSize / 2.f + rect.min + rect.Size() * corner;
        m_vertices.push_back({{point.x, point.y}, {255, 255, 255, 255}, {corner.x, corner.y}});
      }
    }
  }

  void Draw() {
    SDL_RenderClear(m_renderer.get());
    SDL_RenderGeometry(m_renderer.get(), m_texture.get(), m_vertices.data(), static_cast<int>(m_vertices.size()),
                       nullptr, 0);
    SDL_RenderPresent(m_renderer.get());
  }

 private:
  Owned<SDL_Window, SDL_DestroyWindow> m_window{SDL_CreateWindow("", 0, 0, static_cast<int>(kScreenSize.x),
                                                                 static_cast<int>(kScreenSize.y),
                                                                 SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN)};
  Owned<SDL_Renderer, SDL_DestroyRenderer> m_renderer{SDL_CreateRenderer(m_window.get(), -1, SDL_RENDERER_ACCELERATED)};
  Owned<SDL_Texture, SDL_DestroyTexture> m_texture;
  std::vector<SDL_Vertex> m_vertices;
};

/// Includes waiting until the driver has really drawn the frame.
double Milliseconds(const Action& drawFrame) {
  const auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
  const auto start = std::chrono::steady_clock::now();
  drawFrame();
  finish();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

/// The two take turns, so that whatever else the machine does slows both alike.
void FrameAgainstBareSdl(benchmark::State& state) {
  const Runtime runtime;
  Window window{Window::Offscreen{}};
  BareLoop bare(BuildScene());
  const auto paint = [](Canvas& canvas) {
    DrawList(Stage::Instance().Root(), DrawList::Purpose::Drawing).Draw(canvas);
  };

  std::vector<double> engineTimes, bareTimes;
  for ([[maybe_unused]] auto iteration : state) {
    engineTimes.push_back(Milliseconds([&] { window.Draw(paint); }));
    bareTimes.push_back(Milliseconds([&] { bare.Draw(); }));
  }
  state.counters["engine_ms"] = Median(engineTimes);
  state.counters["bare_ms"] = Median(bareTimes);
  state.counters["ratio"] = Median(engineTimes) / Median(bareTimes);
  state.counters["draw_calls"] = window.DrawCalls();
}
BENCHMARK(FrameAgainstBareSdl)->Iterations(300)->Unit(benchmark::kMillisecond);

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
