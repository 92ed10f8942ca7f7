#pragma once

#include <deque>

#include "engine/scene/Widget.h"

namespace torqlet {

/// A ribbon along the way its object has lately come. Switch it with `SetComponentEnabled`; switching it off or hiding
/// it forgets the way.
///
/// `<trail time="0.3" width="14" end-width="0" start-color="#fff6e0" end-color="#fff6e000" additive="false"/>`
class Trail : public Widget {
  TQ_COMPONENT(Trail, Widget);

 public:
  /// Seconds for which a point of the way shows.
  float time = 0.3f;
  /// At the object and at the far end.
  float width = 14, endWidth = 0;
  Color startColor, endColor = kWhite.WithAlpha(0);

  /// Forgets the way so far, as after a jump.
  void Clear() { m_points.clear(); }

  void Draw(Canvas& canvas, const Affine& toScreen, Color tint) override;

 protected:
  void HandleDisabled() override { Clear(); }
  void LateStep(float seconds) override;

 private:
  struct Point {
    /// On the screen.
    Vec2 position{0, 0};
    double passed = 0;
  };

  /// The newest first; no two neighbours are in the same place.
  std::deque<Point> m_points;
  double m_clock = 0;
  bool m_additive = false;
};

}  // namespace torqlet
