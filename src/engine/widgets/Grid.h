#pragma once

#include "engine/scene/Widget.h"

namespace torqlet {

/// Puts its active children at the centres of equal cells, row by row from the top left: when it starts, and whenever
/// it is asked to. In between they are free to move.
class Grid : public Component {
  TQ_COMPONENT(Grid, Component);

 public:
  Vec2 cell{100, 100};
  /// 0 puts all children in one row.
  int columns = 0;
  /// The point of the block of cells that lies at the object's position.
  Pivot origin;

  void Reposition();

 protected:
  void HandleStart() override;

 private:
  bool m_laidOut = false;
};

}  // namespace torqlet
