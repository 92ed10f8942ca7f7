/*
 * Keeps the model entry and its clones at the wanted number, lays them out and passes the room
 * they take to the AlignItem.
 */
#include "ui/extras/layout/znUIWidgetAlign.h"

#include <algorithm>

#include "engine/scene/Bind.h"
#include "engine/widgets/Grid.h"
#include "ui/widgets/DefaultPart.h"
#include "ui/widgets/layout/AlignItem.h"

namespace torqlet {

TQ_BIND(znUIWidgetAlign, m_grid, m_item, m_alignItem);

void znUIWidgetAlign::Show(int count) {
  if (!PartOf(*this, m_grid) || !m_item) return;
  count = std::max(count, 0);
  // The model counts as one: 4 needs three clones, while 0 needs none and hides the model below.
  const int clones = std::max(count - 1, 0);
  for (; std::ssize(m_clones) > clones; m_clones.pop_back()) m_clones.back()->Destroy();
  while (std::ssize(m_clones) < clones) m_clones.emplace_back(m_item->Object().Clone(m_grid->Object()));
  m_item->SetActive(count > 0);
  m_grid->Reposition();

  // No columns means one row: 4 cells of 30 by 20 take 120 by 20.
  if (m_grid->columns == 0) m_size = m_grid->cell * Vec2{count, 1};
  if (m_grid->columns == 1) m_size = m_grid->cell * Vec2{1, count};
  if (m_alignItem) m_alignItem->FixedSize = m_size;
}

}  // namespace torqlet
