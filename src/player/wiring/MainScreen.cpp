#include "player/wiring/MainScreen.h"

#include "engine/core/Random.h"
#include "player/wiring/Registered.h"

namespace torqlet {

MainScreen& MainScreen::Instance() {
  MainScreen* screen = Registered<MainScreen>::Find();
  return screen ? *screen : Runtime::Get<MainScreen>();
}

bool MainScreen::IsPresent() {
  return Registered<MainScreen>::Find() != nullptr;
}

void MainScreen::Attach(MainScreen& screen, const Lifetime& owner) {
  Registered<MainScreen>::Set(screen, owner);
}

void CheerGoalReached() {
  constexpr float kChance = 0.15f;
  // Random::Value is compared with 0.15, so about 3 in 20 goals bring the commentator.
  if (Random::Value() < kChance) MainScreen::Instance().ShowCaster(CasterTiriggerType::QuestComplete);
}

}  // namespace torqlet
