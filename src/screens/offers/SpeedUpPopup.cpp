/*
 * Sells units of speed-up and draws the banked time as a dial that runs down. TQUser holds the end
 * time, and Refresh rebuilds the dial, the clock and the button locks from it, so it can be called
 * at any moment. Both purchase paths note whether a boost was running, grant a unit and then call
 * ShowPurchase. A boost that was started here gets its effect when the popup is destroyed.
 */
#include "screens/offers/SpeedUpPopup.h"

#include <cmath>

#include "app/adverts/AdvertisementManager.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Format.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Sprite.h"
#include "framework/Config.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/lang/Amount.h"
#include "game/effects/StatusEffectManger.h"
#include "player/progress/AchievementManager.h"
#include "player/progress/QuestManager.h"
#include "player/progress/RecordManager.h"
#include "player/user/TQUser.h"
#include "screens/offers/DiamondPayment.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/buttons/znUIButton.h"
#include "ui/widgets/motion/TweenFill.h"
#include "ui/widgets/text/TimerUI.h"

namespace torqlet {
namespace {

// The most time the bank can hold, which stands for a full dial.
constexpr float kFullBankSeconds = Config::SPEED_UP_SEC * Config::MAX_SPEED_UP_COUNT;
/// The dial spans 300 degrees.
constexpr float kFullGauge = 0.8333334f;
constexpr float kEngineSoundDelay = 1;
constexpr float kChargeDelay = 0.5f;
// Names the delayed call, so that Refresh can cancel the one it set before.
constexpr std::string_view kRefreshCall = "Refresh";

// Quest and achievement progress count only units that were really added; false means that TQUser
// took none.
bool GrantUnit() {
  if (!TQUser::Instance().AddSpeedUpTime(Config::SPEED_UP_SEC)) return false;
  QuestManager::Instance().AddQuestValue(QuestType::SpeedUpPurchase, 1);
  AchievementManager::Instance().AddAchievementValue(AchievementType::SpeedUpPurchase, 1);
  return true;
}

}  // namespace

TQ_BIND(SpeedUpPopup, m_decoSkeletons, m_gaugeSprite, m_gaugeTweenFill, m_timerUI, m_iconObject, m_decoCharge,
        m_adButton, m_cashButton, onClickAD, onClickCash, FinishedChargeTween, FinishedGaugeAnimation, ShowCurrentData);

void SpeedUpPopup::SetPopupInfo(const PopupInfo& info) {
  // Puts the skeletons just above the popup's lowest depth.
  for (Skeleton* decoration : m_decoSkeletons) decoration->Object().sortingOrder = LowDepth + 1;
  m_timerUI->setTextType(TimerUI::TextType::MMSS);
  m_timerUI->setFinishedCallback([this] { Refresh(); });
  m_decoCharge->Reset();
  m_cashButton->SetValue(Amount(Config::SPEED_UP_CASH_PRICE));
  Refresh();
  Base::SetPopupInfo(info);
  Invoke(kEngineSoundDelay, [] { PlayEffect("speed"); });
}

void SpeedUpPopup::Refresh() {
  // Drops the call left from an earlier Refresh, so that no more than one is waiting.
  CancelInvoke(kRefreshCall);
  const TQUser& user = TQUser::Instance();
  const bool running = user.isSpeedUp();
  const auto remaining = static_cast<float>((user.SpeedUpEndTime() - DateTime::Now()).TotalSeconds());

  m_gaugeSprite->SetActive(running);
  m_iconObject->SetActive(running);
  if (running) {
    // Fill is the banked share of the 300 degree arc. A half full bank gives 0.5 * 0.8333334,
    // about 0.417 of a circle or 150 degrees.
    m_gaugeTweenFill->from = remaining / kFullBankSeconds * kFullGauge;
    m_gaugeTweenFill->to = 0;
    // Emptying over the whole seconds left keeps the dial in step with the clock.
    m_gaugeTweenFill->duration = std::trunc(remaining);
    m_gaugeTweenFill->Restart();
    m_timerUI->Restart(user.SpeedUpEndTime());
  } else {
    // Without a boost the end time is not used, and the clock reads zero.
    m_timerUI->stopTimer();
    m_timerUI->SetValue(MinutesClock(TimeSpan()));
  }

  const bool hasRoom = user.validSpeedUp();
  m_adButton->SetEnabled(hasRoom);
  m_cashButton->SetEnabled(hasRoom);
  if (!hasRoom) {
    // Room for a unit returns when the time left falls to the full bank less one unit. If the bank
    // were 900 seconds with units of 300, 750 left would give a wait of 750 - 600 = 150 seconds,
    // after which Refresh unlocks the buttons.
    Invoke(kRefreshCall, std::trunc(remaining) - (kFullBankSeconds - Config::SPEED_UP_SEC), [this] { Refresh(); });
  }
}

void SpeedUpPopup::HandlePause(bool inBackground) {
  // The boost runs on in the background, where the dial stands still.
  if (!inBackground) Refresh();
}

void SpeedUpPopup::onClickAD() {
  PlayClick();
  AdvertisementManager::Instance()->ShowRewardBasedVideo(AdvertisementManager::SpeedUp,
                                                         [self = Ref(*this)](bool rewarded) {
                                                           // Read before GrantUnit, which would itself make the
                                                           // boost run and hide that it was started here.
                                                           const bool wasRunning = TQUser::Instance().isSpeedUp();
                                                           // The unit is granted whether or not the popup still
                                                           // exists; only the display depends on it. Without a
                                                           // reward or a grant the popup just refreshes.
                                                           if (rewarded && GrantUnit()) {
                                                             RecordManager::Instance().Add(RecordType::WatchAD, 1);
                                                             if (self) self->ShowPurchase(wasRunning);
                                                           } else if (self) {
                                                             self->Refresh();
                                                           }
                                                         });
}

void SpeedUpPopup::onClickCash() {
  PlayClick();
  const bool wasRunning = TQUser::Instance().isSpeedUp();
  // The price is taken first, so a shortage of diamonds returns before a unit is granted.
  if (!PayDiamonds(*this, Config::SPEED_UP_CASH_PRICE) || !GrantUnit()) return;
  ShowPurchase(wasRunning);
  AnalyticsManager::Instance().Set(AnalyticsDateType::DailyCount, "cash_speed");
}

void SpeedUpPopup::ShowPurchase(bool wasRunning) {
  // Once set it stays set, so extending a boost that was started in this popup does not clear it.
  m_isActive |= !wasRunning;
  m_decoCharge->Play();
  Refresh();
}

// Schedules the charge animation to play again half a second after it is told of the end.
void SpeedUpPopup::FinishedChargeTween() {
  PlayEffect("menu");
  Invoke(kChargeDelay, [this] { m_decoCharge->Play(); });
}

void SpeedUpPopup::HandleDestroyed() {
  Base::HandleDestroyed();
  // Waits for the popup to close, and is skipped where no effect manager is found.
  if (auto* effects = StatusEffectManger::Find(); effects && m_isActive) effects->ShowSpeedUpEffect();
}

}  // namespace torqlet
