#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/UI_Singleton.h"

namespace torqlet {

/// Keeps one rewarded video loaded, plays it on request and tells the caller at most once whether it was watched. The
/// advert service's events only leave requests, which the next step carries out. It survives scene changes.
class AdvertisementManager : public UI_Singleton<AdvertisementManager> {
  TQ_COMPONENT(AdvertisementManager, UI_Singleton<AdvertisementManager>);

 public:
  using Callback = std::function<void(bool rewarded)>;

  /// The places where a video is offered. A shop row priced in adverts brings an id of its own.
  enum Placement { Drone = 1, SpeedUp, QuickMerge, Sponsor, OfflineEarnings, QuestSkip = 9, TimeAttack, Pvp };

  /// The busy indicator is up from here to the video's end. Without a network the caller hears false at once; when
  /// no video can be loaded it hears nothing.
  void ShowRewardBasedVideo(int id, Callback finishedCallback = {}, std::string analyticsName = {});
  /// Loads the next video, unless one is ready.
  void RequestRewardBasedVideo();

  void InitAdMobRV();
  void LoadAdMobRV() { _cacheRequestRewardBasedVideo(); }
  static std::string GetDeviceID();
  /// In lower-case hexadecimal.
  static std::string Md5Sum(std::string_view text);

 protected:
  void HandleCreated() override;
  void HandleStart() override;
  void Step(float seconds) override;

 private:
  void onADXConsentCompleted(const std::string& /*message*/) { InitAdMobRV(); }
  void HandleRewardBasedVideoLoaded();
  void RewardedAd_OnAdFailedToLoad();
  void RewardedAd_OnUserEarnedReward(double amount);
  void RewardedAd_OnAdClosed();

  void _cacheRequestRewardBasedVideo();
  void _showRewardBasedVideo();
  void InvokeRewardCallback();
  void cancelFailRequestAD();
  void invokeFailRequestAD();
  /// Gives up waiting for a video.
  void _failRequestAD();
  void ReleaseIndicator();

  std::string appId, admobRvAdUnitID;
  Callback m_rewardBasedVideoFinishedCallback;
  std::string m_analyticsName;
  /// A caller waits for the video that is loading.
  bool isShowRewardVideoRequest = true;
  /// The video on screen has granted its reward.
  bool isResultRewardVideo = false;
  bool m_rewardSuccess = false;
  /// The indicator's count is shared, so only the one taken here may be given back.
  bool m_holdsIndicator = false;

  bool isExcuteInvokeRewardCallback = false;
  bool isCommonIndicatorHide = false;
  bool isCancelFailRequestADFlag = false;
  bool isInvokeFailRequestADFlag = false;
};

}  // namespace torqlet
