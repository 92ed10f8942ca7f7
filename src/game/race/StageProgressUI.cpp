/*
 * Paints the flags and places the marker in a single pass, once the grid has laid the flags out.
 */
#include "game/race/StageProgressUI.h"

#include "engine/scene/Bind.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Sprite.h"

namespace torqlet {

TQ_BIND(StageProgressUI, m_iconSprites, m_pivotTrans, m_grid);

void StageProgressUI::Show(int index) {
  if (m_grid) m_grid->Reposition();
  for (int stage = 1; const auto& flag : m_iconSprites) {
    // For index 3, flags 1 and 2 are lit and flag 3 stays off under the marker.
    flag->SetImage(stage < index ? ON_FILE_NAME : OFF_FILE_NAME);
    if (stage == index && m_pivotTrans) {
      // Only x follows the flag. An index past the last flag leaves the marker where it was.
      m_pivotTrans->SetWorldPosition({flag->Object().WorldPosition().x, m_pivotTrans->WorldPosition().y});
    }
    ++stage;
  }
}

}  // namespace torqlet
