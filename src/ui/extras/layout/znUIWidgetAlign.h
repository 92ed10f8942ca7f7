#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace torqlet {

class AlignItem;
class Grid;
class Widget;

/// Repeats one widget in a grid, as for a row of stars, and tells an AlignItem how much room they take.
class znUIWidgetAlign : public Component {
  TQ_COMPONENT(znUIWidgetAlign, Component);

 public:
  /// The model entry is the first of them.
  void Show(int count);
  /// Of a single row or column; a grid of any other shape leaves it as it was.
  Vec2 Size() const { return m_size; }

 private:
  Ref<Grid> m_grid;
  Ref<Widget> m_item;
  Ref<AlignItem> m_alignItem;
  Vec2 m_size{0, 0};
  std::vector<Ref<SceneObject>> m_clones;
};

}  // namespace torqlet
