#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace torqlet {

/// A 2D trigger. With a `radius` it is a mover, such as a car; with a `size` it is an area, such as a finish line.
/// When a mover enters an area, the components of both objects get HandleTriggerEnter. The mover's whole way since the
/// last step counts, so no speed is enough to skip an area.
class Trigger : public Component {
  TQ_COMPONENT(Trigger, Component);

 public:
  /// In the object's own coordinates.
  Vec2 size{0, 0};
  /// In design pixels.
  float radius = 0;

  /// Call after putting a mover somewhere else on purpose: what lies on the way there is not entered.
  void Jump();

 protected:
  void HandleEnabled() override;

 private:
  friend class Triggers;

  Vec2 m_lastPosition{0, 0};
  std::vector<Ref<Trigger>> m_inside;
};

/// All running triggers.
class Triggers {
 public:
  static Triggers& Instance();

  void ReportEntries();

 private:
  friend class Trigger;

  std::vector<Ref<Trigger>> m_movers, m_areas;
};

}  // namespace torqlet
