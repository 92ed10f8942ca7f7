#include "ui/widgets/lists/ScrollViewGrid.h"

#include "engine/scene/Bind.h"
#include "engine/widgets/Grid.h"
#include "ui/widgets/DefaultPart.h"

namespace torqlet {

// `m_grid` goes by another name in templates, where it usually means the owner's field for this very component.
TQ_DESCRIBE(ScrollViewGrid, type) {
  type.Add<&ScrollViewGrid::scrollViewItem>("scrollViewItem");
  type.Add<&ScrollViewGrid::m_grid>("grid");
}

SceneObject* ScrollViewGrid::Content() {
  return PartOf(*this, m_grid) ? &m_grid->Object() : nullptr;
}

std::vector<SceneObject*> ScrollViewGrid::Create(int count) {
  std::vector<SceneObject*> cells;
  if (!Content() || !scrollViewItem) return cells;
  for (int i = 0; i < count; ++i) cells.push_back(&scrollViewItem.Instantiate(*Content()));
  reposition();
  return cells;
}

void ScrollViewGrid::Clear() {
  if (Content()) Content()->DestroyChildren();
}

void ScrollViewGrid::reposition() {
  if (Content()) m_grid->Reposition();
}

}  // namespace torqlet
