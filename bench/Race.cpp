// What a step of the main scene costs with a full track: twelve rare cars, their skills, payouts and saves included.

#include <benchmark/benchmark.h>

#include "data/records/Car.h"
#include "framework/Config.h"
#include "game/GameLayer.h"
#include "player/CarManager.h"
#include "player/TQUser.h"
#include "player/TrackManager.h"
#include "tools/drive/game/GameDriver.h"

namespace torqlet {
namespace {

constexpr int kCars[] = {51, 52, 53, 55, 56, 58, 59, 60, 65, 70, 75, 80};
constexpr int kSteps = 5 * 60 * kStepsPerSecond;

void MainSceneStep(benchmark::State& state) {
  GameDriver game;
  game.SkipToGarage();
  for (int i = 0; i < Config::MAX_TRACK_FREE_SLOT; ++i) {
    for (const bool isFree : {true, false}) TrackManager::Instance().AddTrackSlot(1, isFree);
  }
  for (const int id : kCars) {
    if (!GameLayer::Find()->PlayCar(CarManager::Instance().AddCar(id, -1, false), true)) {
      return state.SkipWithError("a car found no place on the track");
    }
  }
  if (state.range(0)) TQUser::Instance().SetSpeedUpTime(kSteps);
  game.Wait(5);

  for (auto _ : state) game.Step();
}
BENCHMARK(MainSceneStep)->ArgName("speed_up")->DenseRange(0, 1)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace torqlet
