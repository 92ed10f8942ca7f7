/*
 * Switches on the first `count` stars of a row and then lets the grid lay them out.
 */
#include "game/widgets/GradeUI.h"

#include "engine/scene/Bind.h"
#include "engine/widgets/Grid.h"

namespace torqlet {

TQ_BIND(GradeUI, m_starts, m_grid);

void GradeUI::Show(int count) {
  SetActive(true);
  // With five stars, a count of 3 shows indexes 0 to 2; 0 shows none and 7 shows all five.
  for (int i = 0; i < std::ssize(m_starts); ++i) m_starts[i]->SetActive(i < count);
  if (m_grid) m_grid->Reposition();
}

}  // namespace torqlet
