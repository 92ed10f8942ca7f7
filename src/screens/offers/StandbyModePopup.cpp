/*
 * Writes the standby mode bonus from the player's buff into two labels; without the buff both keep
 * their text.
 */
#include "screens/offers/StandbyModePopup.h"

#include "data/records/Buff.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "framework/lang/LangPack.h"
#include "player/garage/BuffManager.h"

namespace torqlet {

TQ_BIND(StandbyModePopup, m_goldRateLabel, m_teamBadgeRateLabel);

void StandbyModePopup::HandleStart() {
  const auto buff = BuffManager::Instance().GetBuff(SkillType::StandbyModeRewardRateUp);
  if (!buff) return;
  // A Value of 0.25 with a ViewRate of 100 shows as 25 in both labels.
  const float percent = buff->Value * static_cast<float>(buff->Data->ViewRate);
  m_goldRateLabel->SetText(LangPack::Format("StandbyModePopupDesc_5", percent));
  m_teamBadgeRateLabel->SetText(LangPack::Format("StandbyModePopupDesc_7", percent));
}

}  // namespace torqlet
