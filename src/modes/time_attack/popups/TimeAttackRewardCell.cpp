/*
 * Fills one row of a floor's prize table: the goal time as text, and the pool's prizes spread over
 * the cells bound from the template.
 */
#include "modes/time_attack/popups/TimeAttackRewardCell.h"

#include "engine/core/Format.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "framework/lang/LangPack.h"
#include "game/widgets/RewardCell.h"
#include "modes/time_attack/Floor.h"

namespace torqlet {

TQ_BIND(TimeAttackRewardCell, m_descLabel, m_rewardCells);

void TimeAttackRewardCell::Show(float goalSeconds, int poolID) {
  m_descLabel->SetText(LangPack::Format("TimeAttackGoalSeconds", goalSeconds));
  const auto prizes = PoolEntries(poolID);
  for (std::size_t i = 0; i < m_rewardCells.size(); ++i) {
    // With three cells and two prizes the third cell is hidden; no cell is ever created here.
    m_rewardCells[i]->SetActive(i < prizes.size());
    if (i < prizes.size()) m_rewardCells[i]->ShowNamed(prizes[i].RewardType, prizes[i].ID, prizes[i].Value);
  }
}

}  // namespace torqlet
