/*
 * Connects one lasting component to the attribution service and writes each of its four reports to
 * the log. HandleCreated does the setting up: it first settles which copy stays, then keeps that
 * one across scenes, then connects the handlers. The other two components are only bound here.
 */
#include "framework/analytics/AppsFlyerManager.h"

#include "engine/core/Log.h"
#include "engine/platform/services/AttributionService.h"
#include "engine/scene/Bind.h"

namespace torqlet {

TQ_BIND(AppsFlyerManager, didReceiveConversionData, didReceiveConversionDataWithError, onAppOpenAttribution,
        onAppOpenAttributionFailure);
TQ_BIND(AdBrixRmManager);
TQ_BIND(LoginManager);

void AppsFlyerManager::HandleCreated() {
  // Each copy enters the registry in its constructor, and Find gives the oldest one alive. A
  // second copy, as from a scene loaded again, thus finds the first and destroys itself before it
  // connects, or else each report would be logged twice. While the game quits, Find gives null and
  // the object goes too.
  if (Find() != this) return Object().Destroy();
  Stage::Instance().KeepAcrossScenes(Object());
  AttributionService& service = AttributionService::Instance();
  service.ConversionData.Connect(*this, std::bind_front(&AppsFlyerManager::didReceiveConversionData, this));
  service.ConversionDataFailed.Connect(*this,
                                       std::bind_front(&AppsFlyerManager::didReceiveConversionDataWithError, this));
  service.AppOpened.Connect(*this, std::bind_front(&AppsFlyerManager::onAppOpenAttribution, this));
  service.AppOpenFailed.Connect(*this, std::bind_front(&AppsFlyerManager::onAppOpenAttributionFailure, this));
}

void AppsFlyerManager::didReceiveConversionData(const std::string& conversionData) {
  Log::Info("Conversion data: {}", conversionData);
  // The capitalised "Non" anywhere in the raw text decides the wording; the text is not parsed.
  Log::Info("{}", conversionData.find("Non") != std::string::npos ? "Non-Organic Install" : "Organic Install");
}

void AppsFlyerManager::didReceiveConversionDataWithError(const std::string& error) {
  Log::Info("No conversion data: {}", error);
}

void AppsFlyerManager::onAppOpenAttribution(const std::string& attribution) {
  Log::Info("Opened through: {}", attribution);
}

void AppsFlyerManager::onAppOpenAttributionFailure(const std::string& error) {
  Log::Info("No attribution: {}", error);
}

}  // namespace torqlet
