#pragma once

#include <string>

#include "framework/UI_Singleton.h"

namespace torqlet {

/// Logs what the attribution service reports. It survives scene changes.
class AppsFlyerManager : public UI_Singleton<AppsFlyerManager> {
  TQ_COMPONENT(AppsFlyerManager, UI_Singleton<AppsFlyerManager>);

 public:
  void didReceiveConversionData(const std::string& conversionData);
  void didReceiveConversionDataWithError(const std::string& error);
  void onAppOpenAttribution(const std::string& attribution);
  void onAppOpenAttributionFailure(const std::string& error);

 protected:
  void HandleCreated() override;
};

/// A scene service without duties, which scenes may name.
class AdBrixRmManager : public UI_Singleton<AdBrixRmManager> {
  TQ_COMPONENT(AdBrixRmManager, UI_Singleton<AdBrixRmManager>);
};

/// Likewise; the guest login is the title scene's.
class LoginManager : public UI_Singleton<LoginManager> {
  TQ_COMPONENT(LoginManager, UI_Singleton<LoginManager>);
};

}  // namespace torqlet
