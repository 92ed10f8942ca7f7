#include "modes/relay/RaceEntrance.h"

#include "app/SceneTransitionManager.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {

void EnterRaceScene(std::string sceneName) {
  SoundManager::instance().StopSound(SoundType::effect, "drone");
  SceneTransitionManager::Instance().TransitionTo(std::move(sceneName), true);
}

}  // namespace torqlet
