#include "modes/time_attack/hud/GhostDuelUI.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/widgets/CarPictures.h"
#include "modes/time_attack/Floor.h"

namespace torqlet {

TQ_BIND(GhostDuelUI, m_carSprite, m_carMarker, m_ghostMarker, m_laneLength, m_aheadObject, m_behindObject, m_gapLabel);

void GhostDuelUI::SetData(const TimeAttackLeagueData& floor) {
  m_totalLaps = static_cast<float>(floor.TotalLapCount());
  m_ghostSeconds = floor.GetGoalTimeSec(kBestGrade);
  Set(0, 0);
}

void GhostDuelUI::SetCar(const CarData& car) {
  DrawCarIcon(m_carSprite, car);
}

void GhostDuelUI::Set(float lapsDriven, float seconds) {
  const float share = lapsDriven / m_totalLaps;
  m_carMarker->position.x = share * m_laneLength;
  m_ghostMarker->position.x = std::min(seconds / m_ghostSeconds, 1.f) * m_laneLength;

  const float lead = share * m_ghostSeconds - seconds;
  m_aheadObject->SetActive(lead >= 0);
  m_behindObject->SetActive(lead < 0);
  m_gapLabel->SetText(fmt::format("{:.1f} s", std::abs(lead)));
}

}  // namespace torqlet
