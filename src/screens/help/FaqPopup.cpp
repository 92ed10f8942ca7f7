/*
 * Creates one cell per table row, in the table's order, and lays the grid out once, after the last
 * cell is filled.
 */
#include "screens/help/FaqPopup.h"

#include "data/tables/FaqTable.h"
#include "engine/scene/Bind.h"
#include "screens/help/FaqCell.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/lists/ScrollViewGrid.h"

namespace torqlet {

TQ_BIND(FaqPopup, m_grid);

void FaqPopup::HandleStart() {
  SoundManager::instance().PlayUISound(SoundType::effect, "title_faq");
  for (const auto& row : FaqTable::Datas()) m_grid->Create<FaqCell>(1).front()->Show(row);
  m_grid->reposition();
}

}  // namespace torqlet
