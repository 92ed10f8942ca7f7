/*
 * Shows one band's medal and name, then sorts the entries of its reward pool into three slots by
 * reward type.
 */
#include "modes/pvp/ranking/PvpRankingInfoCell.h"

#include "engine/core/Format.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "framework/lang/Amount.h"
#include "game/widgets/PoolEntries.h"
#include "modes/pvp/ranking/PvpRankUI.h"
#include "ui/widgets/layout/AlignTools.h"

namespace torqlet {

TQ_BIND(PvpRankingInfoCell, m_rankIconSprite, m_rankAlignTools, m_nameLabel, m_cashValueLabel, m_gemValueLabel,
        m_nightmareBadgeValueLabel, m_cashObject, m_gemObject, m_nightmareBadgeObject);

void PvpRankingInfoCell::Show(int rank, const std::string& name, const RewardPoolData* pool) {
  SetActive(true);
  // Bands after the third have no medal.
  DrawRankMedal(*m_rankIconSprite, rank);
  m_nameLabel->SetText(name);
  m_rankAlignTools->SetAllign();
  // Without a pool the band still shows its medal and name.
  if (!pool) return;

  for (const RewardResult& reward : EntriesOf(*pool)) {
    // Slots are only ever switched on here, so one whose reward is not in the pool keeps the state
    // it had. If two entries have the same type, the later amount is the one that stays.
    const auto showIn = [&reward](SceneObject& slot, Label& label) {
      slot.SetActive(true);
      label.SetText(Amount(reward.Value));
    };
    // The cash slot is the one for diamonds, and the nightmare badge slot below takes team badges.
    if (reward.RewardType == RewardType::Diamond) showIn(*m_cashObject, *m_cashValueLabel);
    if (reward.RewardType == RewardType::Gem) showIn(*m_gemObject, *m_gemValueLabel);
    if (reward.RewardType == RewardType::TeamBadge) showIn(*m_nightmareBadgeObject, *m_nightmareBadgeValueLabel);
  }
}

}  // namespace torqlet
