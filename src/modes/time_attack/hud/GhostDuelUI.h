#pragma once

#include "data/tables/TimeAttackLeagueTable.h"
#include "engine/scene/Component.h"

namespace torqlet {

class Label;
class RaceLaneUI;
struct CarData;

/// The relay's lane and the ghost's, with who leads and by how many seconds.
class GhostDuelUI : public Component {
  TQ_COMPONENT(GhostDuelUI, Component);

 public:
  /// Puts both at the start.
  void SetData(const TimeAttackLeagueData& floor);
  void SetCar(const CarData& car);
  void Set(float lapsDriven, float seconds);

 private:
  Ref<RaceLaneUI> m_carLane, m_ghostLane;
  Ref<SceneObject> m_aheadObject, m_behindObject;
  Ref<Label> m_gapLabel;

  float m_totalLaps = 1;
  float m_ghostSeconds = 1;
};

}  // namespace torqlet
