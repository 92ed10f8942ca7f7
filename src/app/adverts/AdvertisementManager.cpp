/*
 * Carries a rewarded video from request to result. A request plays the loaded video at once, or
 * marks itself as waiting, starts a load and arms a 20-second timer; the loaded event then starts
 * the video. Reward, close and load failure only set flags, which Step turns into the caller's
 * callback, the release of the indicator and changes to the timer. The completed consent request
 * leads to the service's initialisation and a load in advance.
 */
#include "app/adverts/AdvertisementManager.h"

#include "engine/core/Crypto.h"
#include "engine/core/RunOnce.h"
#include "engine/core/Settings.h"
#include "engine/platform/Device.h"
#include "engine/platform/services/AdvertService.h"
#include "engine/scene/Bind.h"
#include "framework/analytics/AnalyticsManager.h"
#include "player/user/TQUser.h"
#include "ui/CommonIndicatorManager.h"

namespace torqlet {
namespace {

constexpr std::string_view kGiveUpCall = "_failRequestAD";
constexpr float kLoadTimeoutSeconds = 20;
constexpr float kQuickGiveUpSeconds = 0.1f;

}  // namespace

TQ_BIND(AdvertisementManager);

void AdvertisementManager::HandleCreated() {
  // A second instance destroys itself before it connects to the service, so each event is handled
  // once.
  if (Find() != this) return Object().Destroy();
  Stage::Instance().KeepAcrossScenes(Object());
  appId = Settings::Instance().adAppId;
  admobRvAdUnitID = Settings::Instance().adUnitId;

  AdvertService& service = AdvertService::Instance();
  service.Loaded.Connect(*this, [this] { HandleRewardBasedVideoLoaded(); });
  service.FailedToLoad.Connect(*this, [this] { RewardedAd_OnAdFailedToLoad(); });
  service.RewardEarned.Connect(*this, [this](const auto&, double amount) { RewardedAd_OnUserEarnedReward(amount); });
  service.Closed.Connect(*this, [this] { RewardedAd_OnAdClosed(); });
}

void AdvertisementManager::HandleStart() {
  AdvertService& service = AdvertService::Instance();
  service.ConsentCompleted.Connect(*this, [this](const std::string& message) { onADXConsentCompleted(message); });
  service.RequestConsent();
}

void AdvertisementManager::InitAdMobRV() {
  AdvertService::Instance().Initialize(appId);
  _cacheRequestRewardBasedVideo();
}

void AdvertisementManager::_cacheRequestRewardBasedVideo() {
  // The member starts as true, so without this line a video loaded in advance would play as soon
  // as it arrived.
  isShowRewardVideoRequest = false;
  RequestRewardBasedVideo();
}

void AdvertisementManager::RequestRewardBasedVideo() {
  AdvertService& service = AdvertService::Instance();
  // A video that is ready keeps the extras it was loaded with; a change of consent counts from the
  // next load.
  if (service.IsLoaded()) return;
  AdvertService::Extras extras;
  if (service.ConsentState() == AdvertService::Consent::Refused) extras.emplace("npa", "1");
  service.Load(admobRvAdUnitID, extras);
}

void AdvertisementManager::ShowRewardBasedVideo(int /*id*/, Callback finishedCallback, std::string analyticsName) {
  m_analyticsName = std::move(analyticsName);
  // Offline the callback is answered directly and not stored, and neither the indicator nor the
  // timer is touched.
  if (!Device::Instance().IsNetworkReachable()) {
    if (finishedCallback) finishedCallback(false);
    return;
  }
  AnalyticsManager::LogEvent("WatchAD");
  // A request made while an earlier one still holds the indicator does not raise it again, so one
  // release is enough.
  if (!std::exchange(m_holdsIndicator, true)) CommonIndicatorManager::Show();
  // What an earlier video left undone must not end this request.
  isCommonIndicatorHide = isCancelFailRequestADFlag = isInvokeFailRequestADFlag = false;
  isResultRewardVideo = false;
  m_rewardBasedVideoFinishedCallback = std::move(finishedCallback);
  cancelFailRequestAD();

  if (AdvertService::Instance().IsLoaded()) return _showRewardBasedVideo();
  // Set before the load, because the loaded event can come within that call, as it does with
  // PlaceholderAdverts, and plays the video only if it finds the mark.
  isShowRewardVideoRequest = true;
  RequestRewardBasedVideo();
  Invoke(kGiveUpCall, kLoadTimeoutSeconds, [this] { _failRequestAD(); });
}

void AdvertisementManager::_showRewardBasedVideo() {
  AdvertService& service = AdvertService::Instance();
  if (!service.IsLoaded()) return;
  // Set before Show, which may close the video within the call; set afterwards, the mark would
  // outlast the video.
  TQUser::Instance().isShowAD = true;
  service.Show();
}

void AdvertisementManager::HandleRewardBasedVideoLoaded() {
  if (isShowRewardVideoRequest) _showRewardBasedVideo();
  // Left to the next step, because a load that succeeds within the call gets here before
  // ShowRewardBasedVideo arms its timer. Cancelling at once would miss that timer.
  isCancelFailRequestADFlag = true;
}

void AdvertisementManager::RewardedAd_OnAdFailedToLoad() {
  m_rewardSuccess = false;
  isInvokeFailRequestADFlag = isCommonIndicatorHide = isCancelFailRequestADFlag = true;
}

void AdvertisementManager::RewardedAd_OnUserEarnedReward(double amount) {
  isResultRewardVideo = true;
  m_rewardSuccess = amount > 0;
  isExcuteInvokeRewardCallback = true;
}

void AdvertisementManager::RewardedAd_OnAdClosed() {
  // A video inside the game's own window is followed by no return to the foreground, which would clear the mark.
  TQUser::Instance().isShowAD = false;
  isCommonIndicatorHide = true;
  // The reward has already set the result. Without this return, a reward and a close arriving
  // between two steps would reach the caller as false.
  if (isResultRewardVideo) return;
  m_rewardSuccess = false;
  isExcuteInvokeRewardCallback = true;
}

void AdvertisementManager::Step(float /*seconds*/) {
  // The callback goes first: if it asks for another video, ShowRewardBasedVideo clears the flags
  // tested below, and the indicator stays up for the new request. Cancelling comes before the
  // quick give-up, since a failed load sets both flags and the other order would cancel the new
  // 0.1-second timer.
  if (std::exchange(isExcuteInvokeRewardCallback, false)) InvokeRewardCallback();
  if (std::exchange(isCommonIndicatorHide, false)) ReleaseIndicator();
  if (std::exchange(isCancelFailRequestADFlag, false)) cancelFailRequestAD();
  if (std::exchange(isInvokeFailRequestADFlag, false)) invokeFailRequestAD();
}

void AdvertisementManager::InvokeRewardCallback() {
  // Cleared before the callback, so that the mark seen below can only come from a request made
  // inside it.
  isShowRewardVideoRequest = false;
  RunOnce(m_rewardBasedVideoFinishedCallback, m_rewardSuccess);
  // The callback may have asked for another video, which is then loading already.
  if (!isShowRewardVideoRequest) RequestRewardBasedVideo();
}

void AdvertisementManager::cancelFailRequestAD() {
  CancelInvoke(kGiveUpCall);
}

void AdvertisementManager::invokeFailRequestAD() {
  cancelFailRequestAD();
  Invoke(kGiveUpCall, kQuickGiveUpSeconds, [this] { _failRequestAD(); });
}

void AdvertisementManager::_failRequestAD() {
  cancelFailRequestAD();
  ReleaseIndicator();
  // A video that arrives after this is kept for the next request instead of playing unasked.
  isShowRewardVideoRequest = false;
}

void AdvertisementManager::ReleaseIndicator() {
  if (std::exchange(m_holdsIndicator, false)) CommonIndicatorManager::Hide(1);
}

std::string AdvertisementManager::GetDeviceID() {
  return Device::Instance().Identifier();
}

std::string AdvertisementManager::Md5Sum(std::string_view text) {
  return Crypto::ToHex(Crypto::Md5(text));
}

}  // namespace torqlet
