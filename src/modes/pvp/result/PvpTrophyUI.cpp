/*
 * Shows the score before and after a match with the signed change, and picks colour and arrows by
 * its direction.
 */
#include "modes/pvp/result/PvpTrophyUI.h"

#include "engine/core/Format.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "framework/lang/Amount.h"
#include "framework/util/Util.h"

namespace torqlet {

TQ_BIND(PvpTrophyUI, m_preScoreLabel, m_currentScoreLabel, m_varScoreLabel, m_arrowSprites);

void PvpTrophyUI::Show(int preScore, int currentScore) {
  const int change = currentScore - preScore;
  // An unchanged score is no gain: 1200 to 1200 gives 0 and the same look as 1200 to 1185, which
  // gives -15.
  const bool isGain = change > 0;
  m_currentScoreLabel->color = Util::hexToColor(isGain ? "0ffffc" : "ec4943");
  for (const auto& arrow : m_arrowSprites)
    Util::SetUISpriteFileName(arrow.Get(), isGain ? "arrow_level" : "arrow_pvp", true);
  m_varScoreLabel->SetText(Amount(change));
  m_preScoreLabel->SetText(Amount(preScore));
  m_currentScoreLabel->SetText(Amount(currentScore));
}

}  // namespace torqlet
