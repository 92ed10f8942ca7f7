#pragma once

#include "data/records/Car.h"
#include "framework/KWBehaviour.h"
#include "game/race/BezierCurve.h"

namespace torqlet {

/// One section of a track's loop.
class BezierRoute : public KWBehaviour, public RouteSection {
  TQ_COMPONENT(BezierRoute, KWBehaviour);

 public:
  /// In the object's own coordinates.
  BezierCurve controlPoints;
  float Distance = 0;

  /// Measures the section. The distance includes the way from the world's origin to its start, so a section is slower
  /// the farther out it lies; all speeds and goal times are tuned to that.
  float Init();
  /// A control point in the world; the origin for an index that has none.
  Vec2 GetPosition(int index) const;
  BezierCurve WorldCurve() const;
};

}  // namespace torqlet
