/*
 * Starts quick merge for a watched video or for diamonds. Refresh locks the video button during
 * its cool-down and runs a timer, whose end calls Refresh again to unlock it. Both paths go
 * through StartQuickMerge, but only the video starts a new cool-down.
 */
#include "screens/offers/QuickMergePopup.h"

#include "app/adverts/AdvertisementManager.h"
#include "data/tables/ConfigTable.h"
#include "engine/core/Format.h"
#include "engine/scene/Bind.h"
#include "framework/Config.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/lang/Amount.h"
#include "game/hud/GameUI.h"
#include "player/limits/AdvertisementStorageManager.h"
#include "player/user/TQUser.h"
#include "screens/offers/DiamondPayment.h"
#include "ui/widgets/buttons/znUIButton.h"
#include "ui/widgets/text/TimerUI.h"

namespace torqlet {
namespace {

constexpr int kDiamondPrice = 10;

void StartQuickMerge() {
  TQUser::Instance().PurchaseQuickMergeTime();
  // The time is already recorded in TQUser by now; the HUD is updated only if one is found.
  if (auto* hud = GameUI::Find()) hud->UpdageQuickMerge();
}

}  // namespace

TQ_BIND(QuickMergePopup, m_timerUI, m_button, m_cashButton, onClickAD, onClickPay);

void QuickMergePopup::SetPopupInfo(const PopupInfo& info) {
  m_timerUI->setFinishedCallback([this] { Refresh(); });
  m_cashButton->SetValue(Amount(kDiamondPrice));
  Refresh();
  Base::SetPopupInfo(info);
}

// The timer is stopped first in either case, then follows the stored end of the cool-down if the
// video is not yet available. The diamond button is left alone, so paying works during the
// cool-down.
void QuickMergePopup::Refresh() {
  const auto& coolDowns = AdvertisementStorageManager::Instance();
  const bool available = coolDowns.ValidAD(Config::AD_STORAGE_QUICK_MERGE_ID);
  m_timerUI->stopTimer();
  if (!available) {
    m_timerUI->Follow(
        [] { return AdvertisementStorageManager::Instance().GetDateTime(Config::AD_STORAGE_QUICK_MERGE_ID); });
  }
  m_button->SetEnabled(available);
}

void QuickMergePopup::onClickAD() {
  AdvertisementManager::Instance()->ShowRewardBasedVideo(
      AdvertisementManager::QuickMerge, [self = Ref(*this)](bool rewarded) {
        if (!rewarded) return;
        // Granted before the popup is tested, so a reward earned after the popup has gone still
        // counts and still starts the cool-down.
        StartQuickMerge();
        AdvertisementStorageManager::Instance().WatchAd(Config::AD_STORAGE_QUICK_MERGE_ID,
                                                        ConfigTable::Get().QuickMergeAdDelayTimeSec);
        if (self) self->HideUI();
      });
}

void QuickMergePopup::onClickPay() {
  // With too few diamonds PayDiamonds has already offered the shop, so the popup stays open and
  // nothing is granted.
  if (!PayDiamonds(*this, kDiamondPrice)) return;
  StartQuickMerge();
  AnalyticsManager::Instance().Set(AnalyticsDateType::DailyCount, "cash_quickmerge");
  HideUI();
}

}  // namespace torqlet
