/*
 * Offers a spell of double gold whose length is drawn as the popup is set up. SetPopupInfo stores
 * the drawn seconds in m_timeSec, and both the video and the diamond path grant exactly that
 * number before running the OK action.
 */
#include "screens/offers/DronePopup.h"

#include "app/adverts/AdvertisementManager.h"
#include "data/WeightedPick.h"
#include "data/tables/ConfigTable.h"
#include "engine/core/Format.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/lang/Amount.h"
#include "framework/lang/LangPack.h"
#include "player/progress/RecordManager.h"
#include "player/user/TQUser.h"
#include "screens/offers/DiamondPayment.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/buttons/znUIButton.h"

namespace torqlet {
namespace {

// Both shown on the button and charged by onClickPay, so the two cannot differ.
constexpr int kDiamondPrice = 10;

}  // namespace

TQ_BIND(DronePopup, m_secLabel, m_cashButton, onClickAd, onClickPay);

void DronePopup::SetPopupInfo(const PopupInfo& info) {
  PlayEffect("sponsor_title");
  const ConfigData& config = ConfigTable::Get();
  // A draw of 0 is false here and leaves m_timeSec at its default of 240.
  if (const int drawn = WeightedPick(config.DroneGoldBuffTimes, config.DroneGoldBuffTimeRates)) m_timeSec = drawn;
  m_secLabel->SetText(LangPack::Format("DroneSeconds", m_timeSec));
  m_cashButton->SetValue(Amount(kDiamondPrice));
  Base::SetPopupInfo(info);
}

void DronePopup::onClickAd() {
  // The seconds are copied into the callback so that the buff is granted even if the popup is
  // destroyed during the video. Only the OK action needs the popup itself. A video that earned no
  // reward changes nothing and leaves the offer open.
  AdvertisementManager::Instance()->ShowRewardBasedVideo(AdvertisementManager::Drone,
                                                         [self = Ref(*this), seconds = m_timeSec](bool rewarded) {
                                                           if (!rewarded) return;
                                                           TQUser::Instance().AddDoubleGoldBuffTime(seconds);
                                                           RecordManager::Instance().Add(RecordType::WatchAD, 1);
                                                           if (self) self->OnClickOK();
                                                         });
}

void DronePopup::onClickPay() {
  // Paying while OK is not yet heard would leave the offer open, to be taken again.
  if (!AcceptsChoice() || !PayDiamonds(*this, kDiamondPrice)) return;
  AnalyticsManager::Instance().Set(AnalyticsDateType::DailyCount, "cash_dronbonus");
  TQUser::Instance().AddDoubleGoldBuffTime(m_timeSec);
  OnClickOK();
}

}  // namespace torqlet
