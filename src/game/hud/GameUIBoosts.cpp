// The heads-up display's three boost buttons: speed-up, quick merge and the sponsor.

#include "engine/animation/Skeleton.h"
#include "engine/core/Utf8.h"
#include "engine/widgets/Sprite.h"
#include "framework/Config.h"
#include "framework/PrefsManager.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/lang/LangPack.h"
#include "game/effects/StatusEffectManger.h"
#include "game/garage/GarageUI.h"
#include "game/hud/GameUI.h"
#include "player/progress/RecordManager.h"
#include "player/user/TQUser.h"
#include "player/wiring/MainScreen.h"
#include "ui/AlertManager.h"
#include "ui/popup/PopupUI.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/text/TimerUI.h"

namespace torqlet {
namespace {

// Invoke() and CancelInvoke() must use the same name, or old checks would pile up.
constexpr std::string_view kSponsorCheck = "updateSponsorButton";
/// The sponsor is looked for once more this long after its countdown should have ended.
constexpr int kSponsorCheckDelaySeconds = 2;

void ShowCountdown(TimerUI& timer, bool isRunning, DateTime end, std::string_view idleText) {
  // A running timer writes its own text. An idle one is reset first and then given its fixed text,
  // so that no old countdown stays on the button.
  if (isRunning) return timer.Restart(end);
  timer.Reset();
  timer.SetValue(idleText);
}

void PlayMainMusic(bool isSpeedUp) {
  using Music = SoundManager::bgmSoundName;
  const Music wanted = isSpeedUp ? Music::bgm_speed : Music::bgm_ingame;
  SoundManager& sound = SoundManager::instance();
  // updateSpeedTimer() also runs when the language or the effects setting changes; comparing names
  // keeps the track from starting over each time. With music off, nothing is stopped or started.
  if (!PrefsManager::IsOnMusic() || sound.GetPreBgmName() == EnumName(wanted)) return;
  sound.StopBgm();
  sound.PlayBgm(wanted);
}

}  // namespace

void GameUI::InitBoosts() {
  for (TimerUI* timer : {m_speedTimeUI, m_quickMergeTimerUI, m_sponsorTimerUI})
    timer->setTextType(TimerUI::TextType::MMSS);
  // The end of the boost is broadcast, not handled here, so that other listeners hear of it as
  // well; this display answers in OnChangeSpeedUp().
  m_speedTimeUI->setFinishedCallback([] {
    Broadcast("OnChangeSpeedUp");
    MainScreen::Instance().UpdateTrackGoldPerSec();
  });
  m_quickMergeTimerUI->setFinishedCallback([this] { UpdageQuickMerge(); });
  m_sponsorTimerUI->setFinishedCallback([this] { updateSponsorButton(); });
  // The callbacks are in place by now, so a countdown started here already has its handler for the
  // end.
  updateSpeedTimer();
  UpdageQuickMerge();
  updateSponsorButton();
}

void GameUI::updateSpeedTimer() {
  const TQUser& user = TQUser::Instance();
  const bool isRunning = user.isSpeedUp();
  ShowCountdown(*m_speedTimeUI, isRunning, user.SpeedUpEndTime(), LangPack::Get("HudSpeedUpTimer"));
  // The particles need both the boost and the effects setting, while the animation follows the
  // boost alone.
  m_speedUpParticle->SetActive(isRunning && user.EffectEnabled());
  m_speedUpAnimation->Play(isRunning ? "on" : "off", true);
  PlayMainMusic(isRunning);
}

void GameUI::onClickSpeedUP() {
  PlayEffect("menu");
  PopupUI::ShowPopup(PopupType::SpeedUpPopup);
  AnalyticsManager::LogOnce(Config::FIREBASE_CLICK_BUTTON_SPEED, "speed_btn");
}

void GameUI::UpdageQuickMerge() {
  const TQUser& user = TQUser::Instance();
  const bool isRunning = user.isQuickMerge();
  ShowCountdown(*m_quickMergeTimerUI, isRunning, user.QuickMergeEndTime(), LangPack::Get("HudQuickMergeTimer"));
  m_quickMergeEffectObject->SetActive(isRunning);
  m_quickMergeTimerObject->SetActive(isRunning);
}

void GameUI::onClickQuickMerge() {
  PlayClick();
  if (TQUser::Instance().isQuickMerge()) {
    if (!GarageUI::Find()->AutoMergeCar())
      AlertManager::Show(AlertType::Warning, LangPack::Get("AlertWarningFusionCar"));
    // Counts the tap as a use even when no pair was found.
    RecordManager::Instance().Add(RecordType::UseQuickMerge, 1);
  } else if (const auto offer = PopupUI::ShowPopup(PopupType::QuickMergePopup)) {
    offer->onDestoryCallback = [] {
      auto* banners = StatusEffectManger::Find();
      // The popup can close without the boost having been taken, so its state is read again at
      // that time. The banners may be absent too.
      if (banners && TQUser::Instance().isQuickMerge()) banners->ShowQuickMergeStart();
    };
  }
}

void GameUI::updateSponsorButton() {
  // This method runs from several places; dropping the pending check first leaves at most one
  // waiting.
  CancelInvoke(kSponsorCheck);
  const TQUser& user = TQUser::Instance();
  const bool isWaiting = !user.ValidSponsor();
  const DateTime due = user.LastSponsorGainRewardTime().AddSeconds(Config::CONST_SPONSOR_INTERVAL_SEC);
  ShowCountdown(*m_sponsorTimerUI, isWaiting, due, Utf8::ToUpper(LangPack::Get("Free")));
  m_sponsorButtonSprite->SetImage(isWaiting ? "r_icon_sponsor_off" : "r_icon_sponsor");
  if (!isWaiting) return;
  // With 90.7 s left, the delay is 90 + 2 = 92 s, or 1.3 s past the due time. Rounding down keeps
  // the check more than one and at most two seconds late, so it does not come too early.
  const double delay = std::floor((due - DateTime::Now()).TotalSeconds()) + kSponsorCheckDelaySeconds;
  Invoke(kSponsorCheck, static_cast<float>(delay), [this] { updateSponsorButton(); });
}

void GameUI::onClickSponsor() {
  // A tap during the countdown does nothing, and is not logged either.
  if (!TQUser::Instance().ValidSponsor()) return;
  if (const auto offer = PopupUI::ShowPopup(PopupType::SponsorPopup)) {
    // Closing the popup may follow a claimed reward, so the button is worked out afresh.
    offer->onDestoryCallback = Guard([this] { updateSponsorButton(); });
  }
  AnalyticsManager::LogOnce(Config::FIREBASE_CLICK_BUTTON_SPON, "spon_btn");
}

}  // namespace torqlet
