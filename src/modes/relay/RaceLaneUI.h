#pragma once

#include "engine/scene/Component.h"

namespace torqlet {

class Sprite;
struct CarData;

/// One side's whole race as a straight lane, as the part `<race-lane>` lays it out. Two of them show who leads and by
/// how much, which the track cannot: there a lead of half a lap looks the same as lying half a lap behind.
class RaceLaneUI : public Component {
  TQ_COMPONENT(RaceLaneUI, Component);

 public:
  void SetCar(const CarData& car);
  /// From 0 at the start to 1 at the flag, where the car stays.
  void SetProgress(float share);

 private:
  Ref<Sprite> m_carSprite, m_trailSprite;
  Ref<SceneObject> m_marker;
  float m_length = 0;
};

}  // namespace torqlet
