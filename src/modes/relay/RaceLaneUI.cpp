/*
 * Places a car's marker along a lane and stretches the trail to it.
 */
#include "modes/relay/RaceLaneUI.h"

#include <algorithm>

#include "engine/scene/Bind.h"
#include "engine/widgets/Sprite.h"
#include "game/widgets/CarPictures.h"

namespace torqlet {

TQ_BIND(RaceLaneUI, m_carSprite, m_trailSprite, m_marker, m_length);

void RaceLaneUI::SetCar(const CarData& car) {
  DrawCarIcon(m_carSprite, car);
}

void RaceLaneUI::SetProgress(float share) {
  // On a lane 400 long, 0.25 gives 100, and 1.2 is held at 400.
  m_marker->position.x = std::min(share, 1.f) * m_length;
  m_trailSprite->SetSize({m_marker->position.x, m_trailSprite->Size().y});
}

}  // namespace torqlet
