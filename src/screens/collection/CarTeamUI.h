#pragma once

#include "engine/scene/Component.h"

namespace torqlet {

class Label;
class Sprite;
struct CarData;

/// Dresses a car's detail panel in its team: the colour of the stage, the emblem and the racer's name. For a car of no
/// team everything stays as the template has it.
class CarTeamUI : public Component {
  TQ_COMPONENT(CarTeamUI, Component);

 public:
  /// The racer of a car that is not `known` stays nameless.
  void Show(const CarData& car, bool known);

 private:
  Ref<Sprite> m_stageSprite, m_teamIconSprite;
  Ref<Label> m_racerNameLabel, m_teamNameLabel;
};

}  // namespace torqlet
