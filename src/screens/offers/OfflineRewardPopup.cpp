/*
 * Shows how long the player was away and the gold this earned, and pays the same sum once more for
 * a watched video. HandleStart gets the sum from TQUser and keeps it in m_rewardGold, which
 * onClickAD later pays through Wealth.
 */
#include "screens/offers/OfflineRewardPopup.h"

#include <algorithm>

#include "app/adverts/AdvertisementManager.h"
#include "data/records/Buff.h"
#include "data/records/Wealth.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "framework/Config.h"
#include "framework/lang/Amount.h"
#include "framework/lang/LangPack.h"
#include "player/garage/BuffManager.h"
#include "player/progress/RecordManager.h"
#include "player/user/TQUser.h"

namespace torqlet {

TQ_BIND(OfflineRewardPopup, m_timeLabel, m_rewardLabel, m_offlineRewardFormulaLabel, onClickAD);

void OfflineRewardPopup::HandleStart() {
  TQUser& user = TQUser::Instance();
  // Read before OnOfflineReward is called, so the labels show the absence as it stood before the
  // payout.
  const TimeSpan away = user.GetQuitTimeDistance();
  m_rewardGold = user.OnOfflineReward();

  m_timeLabel->SetText(LangPack::Format("OfflineTime", Duration(away)));
  m_rewardLabel->SetText(Amount(m_rewardGold));
  // The formula is written only for a player who has the offline reward buff.
  if (const auto buff = BuffManager::Instance().GetBuff(SkillType::OfflineRewardRateUp)) {
    // Paid time stops at the configured maximum: if that were 8 hours, 30 hours away would show as
    // 8 here, while m_timeLabel still shows 30.
    const TimeSpan paid = std::min(away, TimeSpan::FromHours(Config::CONST_MAX_OFFLINE_REWARD_HOUR));
    // The gold rate is shown as at least 1, so a rate of 0.4 appears as 1.
    m_offlineRewardFormulaLabel->SetText(LangPack::Format("OfflineRewardFormula", Duration(paid),
                                                          Amount(std::max(1.f, user.HighGoldPerSec()), 1),
                                                          Amount(buff->Value * buff->Data->ViewRate, 1)));
  }
}

void OfflineRewardPopup::onClickAD() {
  AdvertisementManager::Instance()->ShowRewardBasedVideo(AdvertisementManager::OfflineEarnings,
                                                         [self = Ref(*this), gold = m_rewardGold](bool rewarded) {
                                                           if (!rewarded) return;
                                                           RecordManager::Instance().Add(RecordType::WatchAD, 1);
                                                           // Comes on top of the first payout: 500 gold earned
                                                           // offline becomes 1000 after the video. The sum was
                                                           // captured by value, so it is paid even if the popup
                                                           // has gone.
                                                           Wealth::Instance().AddGold(gold);
                                                           if (self) self->HideUI();
                                                         });
}

}  // namespace torqlet
