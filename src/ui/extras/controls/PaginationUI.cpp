/*
 * Fills a grid with one dot per page and moves the selected mark between them. Show has to come
 * first, since Select needs a dot at both the old and the new index.
 */
#include "ui/extras/controls/PaginationUI.h"

#include <utility>

#include "engine/scene/Bind.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Sprite.h"
#include "ui/widgets/DefaultPart.h"

namespace torqlet {

TQ_BIND(PaginationItemUI, m_selectSprite);

void PaginationItemUI::Show(bool selected) {
  m_isSelect = selected;
  if (m_selectSprite) m_selectSprite->SetActive(selected);
}

TQ_BIND(PaginationUI, m_grid, m_item, PreviousSelect, NextSelect);

void PaginationUI::Show(int total, int selectIdx) {
  m_total = total;
  m_selectIndex = selectIdx;
  if (!m_item || !PartOf(*this, m_grid)) return;
  for (int i = 0; i < total; ++i) {
    if (auto* dot = m_item.Instantiate(m_grid->Object()).Get<PaginationItemUI>()) {
      dot->Show(i == selectIdx);
      m_dots.emplace_back(dot);
    }
  }
  m_grid->Reposition();
}

void PaginationUI::Select(int index) {
  // After Show(5, 4), NextSelect asks for 5 and is dropped here, so the row does not wrap around.
  if (index >= m_total || !HasDot(index) || !HasDot(m_selectIndex)) return;
  // The old dot is cleared before the new one is set, so selecting the same page again leaves it
  // marked.
  m_dots[std::exchange(m_selectIndex, index)]->Unselect();
  m_dots[index]->Select();
}

}  // namespace torqlet
