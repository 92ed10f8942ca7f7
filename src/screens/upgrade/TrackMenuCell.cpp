/*
 * Restarts the tab's position and width tweens together, so each selection plays from the
 * beginning.
 */
#include "screens/upgrade/TrackMenuCell.h"

#include "engine/scene/Bind.h"
#include "engine/tweens/Tween.h"

namespace torqlet {

TQ_BIND(TrackMenuCell, m_tweenPosition, m_tweenWidth, m_useObject);

void TrackMenuCell::Select() {
  m_tweenPosition->Restart();
  m_tweenWidth->Restart();
}

}  // namespace torqlet
