/*
 * Draws both lanes as shares of the whole floor; SetData has to supply the floor's laps and the
 * ghost's time before Set can divide by them.
 */
#include "modes/time_attack/hud/GhostDuelUI.h"

#include <cmath>

#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "framework/lang/LangPack.h"
#include "modes/relay/RaceLaneUI.h"
#include "modes/time_attack/Floor.h"

namespace torqlet {

TQ_BIND(GhostDuelUI, m_carLane, m_ghostLane, m_aheadObject, m_behindObject, m_gapLabel);

void GhostDuelUI::SetData(const TimeAttackLeagueData& floor) {
  m_totalLaps = static_cast<float>(floor.TotalLapCount());
  m_ghostSeconds = floor.GetGoalTimeSec(kBestGrade);
  Set(0, 0);
}

void GhostDuelUI::SetCar(const CarData& car) {
  m_carLane->SetCar(car);
}

void GhostDuelUI::Set(float lapsDriven, float seconds) {
  const float share = lapsDriven / m_totalLaps;
  m_carLane->SetProgress(share);
  m_ghostLane->SetProgress(seconds / m_ghostSeconds);

  // Halfway through a floor that takes the ghost 60 seconds, the relay matches its 30-second mark;
  // at 28 seconds it leads by 2.
  const float lead = share * m_ghostSeconds - seconds;
  m_aheadObject->SetActive(lead >= 0);
  m_behindObject->SetActive(lead < 0);
  m_gapLabel->SetText(LangPack::Format("TimeAttackGap", std::abs(lead)));
}

}  // namespace torqlet
