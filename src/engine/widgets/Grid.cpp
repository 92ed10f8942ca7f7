/*
 * Lays the active children out in a block of cells around the origin, with y pointing up.
 */
#include "engine/widgets/Grid.h"

#include "engine/scene/Bind.h"

namespace torqlet {

TQ_DESCRIBE(Grid, type) {
  type.Tag("grid");
  type.Add<&Grid::cell>("cell");
  type.Add<&Grid::columns>("columns");
  type.Add<&Grid::origin>("origin");
}

void Grid::HandleStart() {
  // A Reposition made before the start counts, so children moved since then aren't put back.
  if (!m_laidOut) Reposition();
}

void Grid::Reposition() {
  m_laidOut = true;
  std::vector<SceneObject*> children = Object().Children();
  std::erase_if(children, [](const SceneObject* child) { return !child->IsActive(); });
  const int count = static_cast<int>(children.size());
  if (count == 0) return;

  const int across = columns > 0 ? std::min(columns, count) : count;
  // Rows are rounded up: 5 children in 3 columns give (5 + 2) / 3 = 2 rows.
  const Vec2 block = cell * Vec2{across, (count + across - 1) / across};
  const Vec2 topLeft = block * (Vec2{0, 1} - origin.fraction);
  for (int i = 0; i < count; ++i) {
    children[i]->position = topLeft + cell * (Vec2{i % across, i / across} + 0.5f) * Vec2{1, -1};
  }
}

}  // namespace torqlet
