#pragma once

#include <vector>

#include "engine/templates/Template.h"
#include "framework/KWBehaviour.h"

namespace torqlet {

class Grid;

/// Fills a grid with cells of one template, for lists short enough to build whole. The grid is the field `grid`, or
/// else the first on or below its object.
///
///     <grid component="ScrollViewGrid" field="m_grid" cell="200 90" columns="3" origin="top">
///       <prototype field="scrollViewItem">...</prototype>
///     </grid>
class ScrollViewGrid : public KWBehaviour {
  TQ_COMPONENT(ScrollViewGrid, KWBehaviour);

 public:
  Template scrollViewItem;

  /// Adds that many cells after those already there; none without a grid or a template.
  std::vector<SceneObject*> Create(int count);
  /// The same, yielding each cell's component.
  template <class Cell>
  std::vector<Ref<Cell>> Create(int count) {
    std::vector<Ref<Cell>> cells;
    for (SceneObject* object : Create(count)) cells.emplace_back(object->Get<Cell>());
    return cells;
  }
  /// Destroys all cells.
  void Clear();
  void reposition();

  /// The parent of the cells; null without a grid.
  SceneObject* Content();

 private:
  Ref<Grid> m_grid;
};

}  // namespace torqlet
