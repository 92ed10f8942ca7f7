/*
 * Redraws the score label whenever PvpManager announces an assignment; the flag silences the label
 * once it is disabled, though the signal stays connected.
 */
#include "modes/pvp/lobby/PvpMyTrophyUI.h"

#include "engine/core/Format.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "framework/lang/Amount.h"
#include "modes/pvp/PvpManager.h"

namespace torqlet {

TQ_BIND(PvpMyTrophyUI, m_label);

void PvpMyTrophyUI::HandleStart() {
  m_isListening = true;
  PvpManager::OnChangePvpScore().Connect(*this, [this] { Redraw(); });
  // The signal tells of later assignments, not of the present score.
  Redraw();
}

void PvpMyTrophyUI::Redraw() {
  if (m_isListening) m_label->SetText(Amount(PvpManager::PVP_SCORE()));
}

}  // namespace torqlet
