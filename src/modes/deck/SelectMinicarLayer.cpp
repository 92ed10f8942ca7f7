/*
 * Fills one team's tab with cells, one per pickable car, and shows or searches them. Init must run
 * before Show, which reads the car list.
 */
#include "modes/deck/SelectMinicarLayer.h"

#include "engine/scene/Bind.h"
#include "modes/deck/Deck.h"
#include "ui/widgets/lists/ScrollViewGrid.h"

namespace torqlet {

TQ_BIND(SelectMinicarLayer, TeamID, m_grid, m_emptyObject);

void SelectMinicarLayer::Init(const SelectMinicarInventoryCell::SelectAction& onSelect) {
  m_datas = PickableCars(TeamID);
  m_cells = m_grid->Create<SelectMinicarInventoryCell>(static_cast<int>(m_datas.size()));
  // Cell i holds car i, so the tab keeps the order of PickableCars.
  for (std::size_t i = 0; i < m_cells.size(); ++i) m_cells[i]->Show(m_datas[i], onSelect);
  m_grid->reposition();
}

void SelectMinicarLayer::Show() {
  SetActive(true);
  m_emptyObject->SetActive(m_datas.empty());
}

std::vector<SelectMinicarInventoryCell*> SelectMinicarLayer::GetCells(int characterID) const {
  std::vector<SelectMinicarInventoryCell*> cells;
  for (const auto& cell : m_cells) {
    // Relies on each cell having a car, which holds because PickableCars lists no null one.
    if (cell->Car()->Data->CharacterID == characterID) cells.push_back(cell);
  }
  return cells;
}

}  // namespace torqlet
