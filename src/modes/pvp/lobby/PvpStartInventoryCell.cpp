/*
 * Binds the cover that SetCoverVisible shows or hides.
 */
#include "modes/pvp/lobby/PvpStartInventoryCell.h"

#include "engine/scene/Bind.h"

namespace torqlet {

TQ_BIND(PvpStartInventoryCell, m_coverObject);

}  // namespace torqlet
