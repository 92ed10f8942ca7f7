#pragma once

#include "data/tables/TimeAttackLeagueTable.h"
#include "engine/scene/Component.h"

namespace torqlet {

class Label;
class Sprite;
struct CarData;

/// The whole race as two straight lanes, the relay's and the ghost's, with who leads and by how many seconds. On the
/// track itself a lead of half a lap looks the same as lying half a lap behind.
class GhostDuelUI : public Component {
  TQ_COMPONENT(GhostDuelUI, Component);

 public:
  /// Puts both at the start.
  void SetData(const TimeAttackLeagueData& floor);
  void SetCar(const CarData& car);
  void Set(float lapsDriven, float seconds);

 private:
  Ref<Sprite> m_carSprite;
  /// Each moves from x = 0 to `m_laneLength`.
  Ref<SceneObject> m_carMarker, m_ghostMarker;
  float m_laneLength = 0;
  Ref<SceneObject> m_aheadObject, m_behindObject;
  Ref<Label> m_gapLabel;

  float m_totalLaps = 1;
  float m_ghostSeconds = 1;
};

}  // namespace torqlet
