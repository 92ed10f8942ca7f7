/*
 * Starts the drone on a repeating timer, the first time after one full interval, and reads the
 * drone's own status to tell whether it is under way. Without a bound drone, both methods do
 * nothing or answer false.
 */
#include "game/effects/DecorationManager.h"

#include "engine/scene/Bind.h"
#include "framework/Config.h"
#include "game/effects/DecorationObject.h"

namespace torqlet {

TQ_BIND(DecorationManager, m_droneObject);

void DecorationManager::HandleStart() {
  constexpr float kInterval = Config::CONST_DRONE_INTERVAL_SEC;
  InvokeRepeating("PlayDrone", kInterval, kInterval, [this] { PlayDrone(); });
}

void DecorationManager::PlayDrone() {
  if (m_droneObject && m_droneObject->status == CommonStatus::Cache) m_droneObject->Play();
}

bool DecorationManager::IsDroneFlying() const {
  return m_droneObject && m_droneObject->status == CommonStatus::Play;
}

}  // namespace torqlet
