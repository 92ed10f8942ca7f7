/*
 * Locks a car that the league no longer accepts: Show sets the marker, and onClick reads the
 * marker back as the lock.
 */
#include "modes/time_attack/popups/TimeAttackStartInventoryCell.h"

#include "data/records/Car.h"
#include "engine/scene/Bind.h"
#include "player/progress/TimeAttackLeagueManager.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {

TQ_BIND(TimeAttackStartInventoryCell, m_usedObject);

void TimeAttackStartInventoryCell::Show(std::shared_ptr<torqlet::Car> car, SelectAction onSelect) {
  Base::Show(std::move(car), std::move(onSelect));
  // Asks for the car through Car(), since the argument has been moved into the base call.
  if (Car()) m_usedObject->SetActive(!TimeAttackLeagueManager::Instance().ValidCar(Car()->Data->id));
}

void TimeAttackStartInventoryCell::onClick() {
  if (m_usedObject->IsActive()) {
    PlayEffect(kTapSound);
  } else {
    Base::onClick();
  }
}

}  // namespace torqlet
